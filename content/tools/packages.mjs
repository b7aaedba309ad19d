// What every generator needs: the installed content packages, and a way to turn SVG into pixels.

import { execFile } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { availableParallelism } from 'node:os';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';

const root = process.env.ORBISK_NODE_MODULES;

/** The path of a file in an installed package, such as `flag-icons/flags/4x3/ua.svg`. */
export const packagePath = (...parts) => join(root, ...parts);

export const readPackageText = (...parts) => readFileSync(packagePath(...parts), 'utf8');

export const readPackageJson = (...parts) => JSON.parse(readPackageText(...parts));

/** Imports a package's code. A plain `import` would look beside the script, not in the build folder. */
export const importPackage = (name) => import(pathToFileURL(createRequire(root).resolve(name)));

/** The SVG text of an icon, in one colour. `weight` is one of regular, bold, fill and duotone. */
export function iconSvg(name, weight = 'bold', colour = '#fff') {
    const file = weight === 'regular' ? `${name}.svg` : `${name}-${weight}.svg`;
    return readPackageText('@phosphor-icons/core/assets', weight, file).replaceAll('currentColor', colour);
}

/** The SVG text of an emoji, given as the character itself or as its code points, such as `1f30d`. */
export function emojiSvg(emoji) {
    if (/^[0-9a-f-]+$/.test(emoji)) {
        return readPackageText('@twemoji/svg', `${emoji}.svg`);
    }
    // File names carry the variation selector only inside joined sequences.
    const characters = [...(emoji.includes('\u200d') ? emoji : emoji.replaceAll('\ufe0f', ''))];
    return emojiSvg(characters.map((character) => character.codePointAt(0).toString(16)).join('-'));
}

/** Writes SVG text as a PNG file. Without a height, the picture keeps its proportions. */
export function rasterise(svg, file, width, height) {
    mkdirSync(dirname(file), { recursive: true });
    const size = ['--width', String(width), ...(height ? ['--height', String(height)] : [])];
    return new Promise((resolve, reject) => {
        const done = (error) => (error ? reject(error) : resolve());
        execFile('rsvg-convert', [...size, '--output', file], done).stdin.end(svg);
    });
}

/** Runs an asynchronous job for each item, one to a core. */
export async function forEachParallel(items, job) {
    const queue = items[Symbol.iterator]();
    const work = async () => {
        for (const item of queue) {
            await job(item);
        }
    };
    await Promise.all(Array.from({ length: availableParallelism() }, work));
}
