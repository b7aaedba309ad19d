// Every country's own colour. The game multiplies it with the pale hue that the theme gives the continent, and a tint
// that left the hue's strongest channel lower than it was would turn that grey or brown. So each only deepens its hue.

/** What is left of a hue's middle channel and of its weakest. */
const SHADES = [[1, 1], [0.89, 0.84], [0.78, 0.7], [1, 0.8], [0.84, 0.98], [0.92, 0.66], [0.74, 0.86]];

/** The channels of each continent's hue, the strongest first. */
const CHANNELS = {
    Africa: 'rgb', Asia: 'rgb', Europe: 'brg', NorthAmerica: 'grb', SouthAmerica: 'rbg',
    Australia: 'gbr', Antarctica: 'bgr',
};

/** Yellow turns orange with very little loss of green. */
const MIDDLE_STRENGTH = { Asia: 0.5 };

function tintOf([middle, weakest], continent) {
    const levels = [1, 1 - (1 - middle) * (MIDDLE_STRENGTH[continent] ?? 1), weakest];
    return [...'rgb'].map((channel) => 255 * levels[CHANNELS[continent].indexOf(channel)]);
}

/** Gives each record's three-letter code a shade that none of its neighbours has, using all about equally often. */
export function chooseTints(records, neighbours) {
    const chosen = new Map();
    const uses = new Map(SHADES.map((shade) => [shade, 0]));
    const crowding = (record) => neighbours.get(record.code3).size;
    for (const { code3 } of [...records].sort((a, b) => crowding(b) - crowding(a))) {
        const taken = [...neighbours.get(code3)].map((neighbour) => chosen.get(neighbour));
        const [shade] = SHADES.filter((each) => !taken.includes(each)).sort((a, b) => uses.get(a) - uses.get(b));
        if (!shade) throw new Error(`No shade is left for ${code3}`);
        chosen.set(code3, shade);
        uses.set(shade, uses.get(shade) + 1);
    }
    return new Map(records.map(({ code3, continent }) => [code3, tintOf(chosen.get(code3), continent)]));
}
