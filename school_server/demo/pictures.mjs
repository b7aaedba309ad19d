// Draws the demo school's pictures from pictures.json into the folder given as the argument:
// icon/<key>_<sd|hd|xhd>.png, badge/<key>.png and preview/<key>.webp.

import { execFile } from 'node:child_process';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { emojiSvg, forEachParallel, rasterise } from '../../content/tools/packages.mjs';

const folder = process.argv[2];
const table = JSON.parse(readFileSync(new URL('pictures.json', import.meta.url), 'utf8'));

/** An emoji on a softly lit card that is 100 units high. */
function card([emoji, colour], width, radius) {
    const art = emojiSvg(emoji).replace(/^.*?<svg[^>]*>|<\/svg>\s*$/gs, '');
    return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${width} 100">
        <linearGradient id="light" x2="0.4" y2="1">
            <stop stop-color="#fff" stop-opacity="0.3"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </linearGradient>
        <clipPath id="card"><rect width="${width}" height="100" rx="${radius}"/></clipPath>
        <g clip-path="url(#card)">
            <rect width="${width}" height="100" fill="${colour}"/>
            <rect width="${width}" height="100" fill="url(#light)"/>
            <g fill="#fff" fill-opacity="0.16">
                <circle cx="${width / 2}" cy="50" r="41"/><circle cx="${width - 4}" cy="6" r="18"/>
                <circle cx="4" cy="98" r="22"/>
            </g>
        </g>
        <svg x="${width / 2 - 30}" y="20" width="60" height="60" viewBox="0 0 36 36">${art}</svg>
    </svg>`;
}

const painters = {
    async icon(path, entry) {
        for (const [suffix, size] of Object.entries({ sd: 128, hd: 256, xhd: 384 })) {
            await rasterise(card(entry, 100, 22), `${path}_${suffix}.png`, size);
        }
    },
    badge: (path, entry) => rasterise(card(entry, 100, 16), `${path}.png`, 256),
    async preview(path, entry) {
        await rasterise(card(entry, 150, 0), `${path}.png`, 384);
        await promisify(execFile)('cwebp', ['-quiet', '-q', '88', `${path}.png`, '-o', `${path}.webp`]);
        rmSync(`${path}.png`);
    },
};

const jobs = Object.entries(table).flatMap(([kind, entries]) =>
    Object.entries(entries).map(([key, entry]) => () => painters[kind](join(folder, kind, key), entry)));
await forEachParallel(jobs, (job) => job());
writeFileSync(join(folder, 'drawn'), '');
