// Draws the flag of every country and territory: build_flags.mjs <folder>

import { join } from 'node:path';
import { forEachParallel, rasterise, readPackageText } from '../tools/packages.mjs';
import { readPlaces } from './records.mjs';

const WIDTH = 320;

const [folder] = process.argv.slice(2);
const flagOf = (code) => readPackageText('flag-icons/flags/4x3', `${code.toLowerCase()}.svg`);
await forEachParallel(readPlaces(), ({ code }) => rasterise(flagOf(code), join(folder, `${code}.png`), WIDTH));
