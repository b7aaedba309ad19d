// Usage: build_art.mjs <out.qrc> <table.sprites | font.otf>...
// Rasterises the tables' sprites beside the resource file, which lists them under /sprites and the fonts under /fonts.

import { writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { buildSprites } from '../tools/sprite_tables.mjs';

const [qrc, ...inputs] = process.argv.slice(2);
const tables = inputs.filter((file) => file.endsWith('.sprites'));
const fonts = inputs.filter((file) => !tables.includes(file));

const group = (prefix, files) => [
    `<qresource prefix="${prefix}">`,
    ...files.map((file) => `<file alias="${basename(file)}">${file}</file>`),
    '</qresource>',
];

const sprites = await buildSprites(tables, join(dirname(qrc), 'png'));
writeFileSync(qrc, ['<RCC>', ...group('/sprites', sprites), ...group('/fonts', fonts), '</RCC>', ''].join('\n'));
