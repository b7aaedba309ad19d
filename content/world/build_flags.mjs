// Draws the flag of every country and territory: build_flags.mjs <folder>

import { join } from 'node:path';
import { forEachParallel, rasterise, readPackageText } from '../tools/packages.mjs';
import { readPlaces, readTable } from './records.mjs';

const WIDTH = 320;
const PACKAGE_RATIO = [3, 4];

const [folder] = process.argv.slice(2);
const changes = readTable('flags.tsv');

function flagOf(code) {
    let svg = readPackageText('flag-icons/flags/4x3', `${code.toLowerCase()}.svg`);
    for (const { change, value } of changes.filter((row) => row.code === code && row.change.startsWith('#'))) {
        const [from, to] = [`fill="${change}"`, `fill="${value}"`];
        if (!svg.includes(from)) throw new Error(`The flag of ${code} has no ${change} to change`);
        svg = svg.replaceAll(from, to);
    }
    return svg;
}

function heightOf(code) {
    const row = changes.find((change) => change.code === code && change.change === 'ratio');
    const [height, width] = row ? row.value.split(':').map(Number) : PACKAGE_RATIO;
    return Math.round((WIDTH * height) / width);
}

await forEachParallel(readPlaces(), ({ code }) => rasterise(flagOf(code), join(folder, `${code}.png`), WIDTH, heightOf(code)));
