// Usage: build_bundle.mjs <bundle file> <pictures folder> <table.sprites> <build time> [<build time file>]
// Packs a sprite table into a bundle of the data-only format that src/assets/bundles/bundle_archive.h describes: the
// pictures, drawn into the pictures folder, under "sprites/", an atlas "<name>.atlas" that lists them, and "build_time.txt". The bundle's name is its
// file's name. Beside the bundle it writes "<bundle>.manifest", and the build time into the build time file if given.

import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname } from 'node:path';
import { buildSprites } from '../tools/sprite_tables.mjs';

const [bundleFile, picturesFolder, table, buildTime, buildTimeFile] = process.argv.slice(2);
if (!bundleFile || !picturesFolder || !table || !/^\d+$/.test(buildTime ?? '')) {
    throw new Error('Usage: build_bundle.mjs <bundle file> <pictures folder> <table.sprites> <build time> [<build time file>]');
}
const name = basename(bundleFile);
const pictures = await buildSprites([table], picturesFolder);

const sprites = {};
const entries = new Map();
for (const picture of pictures) {
    const path = `sprites/${basename(picture)}`;
    sprites[basename(picture, '.png')] = { file: path };
    entries.set(path, readFileSync(picture));
}
entries.set(`${name}.atlas`, Buffer.from(JSON.stringify({ sprites })));
entries.set('build_time.txt', Buffer.from(buildTime));

const paths = [...entries.keys()].sort();
const index = { name, entries: paths.map((path) => ({ path, size: entries.get(path).length })) };
const bundle = Buffer.concat([
    Buffer.from(`ORBISK-BUNDLE 1\n${JSON.stringify(index)}\n`),
    ...paths.map((path) => entries.get(path)),
]);

mkdirSync(dirname(bundleFile), { recursive: true });
writeFileSync(bundleFile, bundle);
const hash = createHash('md5').update(bundle).digest('hex');
writeFileSync(`${bundleFile}.manifest`, `ManifestFileVersion: 0\nName: ${name}\nHash: ${hash}\nDependencies: []\n`);
if (buildTimeFile) {
    writeFileSync(buildTimeFile, `${buildTime}\n`);
}
