// Sprite tables. A row is `name kind source [width]`, and `#` starts a comment. The kinds:
//
//   icon    an outline icon by its name in the icon set; white, so that a tint gives it its colour
//   solid   the filled form of such an icon
//   emoji   colourful art, by the emoji itself or by its code points
//   flag    a flag, by its two-letter country code
//   svg     a drawing of our own, by its path from the table

import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { emojiSvg, forEachParallel, iconSvg, rasterise, readPackageText } from './packages.mjs';

const KINDS = {
    icon: { width: 128, svg: (source) => iconSvg(source, 'bold') },
    solid: { width: 128, svg: (source) => iconSvg(source, 'fill') },
    emoji: { width: 256, svg: emojiSvg },
    flag: { width: 192, svg: (source) => readPackageText('flag-icons/flags/4x3', `${source}.svg`) },
    svg: { width: 256, svg: (source, table) => readFileSync(join(dirname(table), source), 'utf8') },
};

function readRow(table, [name, kind, source, width]) {
    if (!/^[\w-]+$/.test(name) || !(kind in KINDS) || !source) {
        throw new Error(`${table}: the row "${name}" is not "name ${Object.keys(KINDS).join('|')} source [width]"`);
    }
    return { name, table, svg: KINDS[kind].svg(source, table), width: Number(width ?? KINDS[kind].width) };
}

function readTable(table) {
    const lines = readFileSync(table, 'utf8').split('\n');
    const rows = lines.map((line) => line.replace(/#.*/, '').trim()).filter(Boolean);
    return rows.map((row) => readRow(table, row.split(/\s+/)));
}

/** Several tables may ask for one name, as long as they mean the same picture. The widest wins. */
function mergeByName(sprites) {
    const byName = new Map();
    for (const sprite of sprites.sort((a, b) => a.width - b.width)) {
        const other = byName.get(sprite.name);
        if (other && other.svg !== sprite.svg) {
            throw new Error(`"${sprite.name}" names different pictures in ${other.table} and ${sprite.table}`);
        }
        byName.set(sprite.name, sprite);
    }
    return [...byName.values()];
}

/** Writes `<name>.png` into the folder for each row, skipping those that are up to date, and returns the paths. */
export async function buildSprites(tables, folder) {
    const sprites = mergeByName(tables.flatMap(readTable));
    const fileOf = (sprite) => join(folder, `${sprite.name}.png`);
    await forEachParallel(sprites, async (sprite) => {
        const stampFile = `${fileOf(sprite)}.source`;
        const stamp = `${sprite.width}\n${sprite.svg}`;
        if (!existsSync(fileOf(sprite)) || !existsSync(stampFile) || readFileSync(stampFile, 'utf8') !== stamp) {
            await rasterise(sprite.svg, fileOf(sprite), sprite.width);
            writeFileSync(stampFile, stamp);
        }
    });
    return sprites.map(fileOf).sort();
}
