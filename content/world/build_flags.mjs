// Draws the flag of every country and territory, in its own proportions: build_flags.mjs <folder>

import { join } from 'node:path';
import { forEachParallel, rasterise, readPackageText } from '../tools/packages.mjs';
import { readPlaces } from './records.mjs';

// The largest picture: the frame the game shows a flag in. A flag of other proportions fills it one way and is centred
// the other way when shown.
const FRAME = { width: 320, height: 240 };

/** The width and the height of a flag's drawing, from the viewBox of its SVG. */
function proportionsOf(svg, code) {
    const box = /<svg\b[^>]*\bviewBox="([^"]+)"/.exec(svg);
    const [, , width, height] = box ? box[1].trim().split(/[\s,]+/).map(Number) : [];
    if (!(width > 0 && height > 0)) throw new Error(`The flag of ${code} has no viewBox`);
    return { width, height };
}

async function drawFlag({ code }) {
    const svg = readPackageText('svg-country-flags/svg', `${code.toLowerCase()}.svg`);
    const { width, height } = proportionsOf(svg, code);
    const scale = Math.min(FRAME.width / width, FRAME.height / height);
    await rasterise(svg, join(folder, `${code}.png`), Math.round(width * scale), Math.round(height * scale));
}

const [folder] = process.argv.slice(2);
await forEachParallel(readPlaces(), drawFlag);
