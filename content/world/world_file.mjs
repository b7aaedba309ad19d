// Writes the file that src/geo_game/globe/world/world_data.cpp reads. Numbers are little-endian, and a list or a text
// begins with its length as 32 bits.

const SIGNATURE = 'orbisk-world-2';

class Writer {
    chunks = [];

    numbers(Type, values) { this.chunks.push(Buffer.from(Type.from(values).buffer)); }
    integers(...values) { this.numbers(Uint32Array, values); }
    floats(...values) { this.numbers(Float32Array, values); }

    text(value) {
        this.integers(Buffer.byteLength(value));
        this.chunks.push(Buffer.from(value));
    }

    list(items, write) {
        this.integers(items.length);
        items.forEach(write);
    }

    packedList(Type, items) {
        this.integers(items.length);
        this.numbers(Type, items.flat());
    }
}

export function encodeWorld({ countries, neutralColors, levels }) {
    const out = new Writer();
    const color = (rgb) => out.floats(...rgb.map((channel) => channel / 255), 1);

    out.text(SIGNATURE);
    out.list(countries, (country) => {
        for (const field of ['code', 'code3', 'name', 'continent', 'parent']) out.text(country[field]);
        out.integers(country.population, country.area);
        out.list(country.languageKeys, (key) => out.text(key));
        color(country.tint);
        const { center, size, breadth, area } = country.mainland;
        out.floats(...center, ...size, ...country.innerPoint, breadth, area, ...country.capital, ...country.markerPlace);
        out.integers(country.hasMarker ? 1 : 0);
    });
    out.list(neutralColors, color);
    out.list(levels, (level) => {
        out.floats(level.tolerance);
        out.list(level.patches, (patch) => {
            out.integers(patch.shape);
            out.floats(...patch.center, patch.radius);
            out.packedList(Uint16Array, patch.rings.map((ring) => ring.length));
            out.packedList(Float32Array, patch.vertices);
            out.packedList(Uint16Array, patch.triangles);
        });
    });
    return Buffer.concat(out.chunks);
}
