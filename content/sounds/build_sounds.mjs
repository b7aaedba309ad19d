// Writes every sound, and the library that lists them, into the folder that is its argument.

import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { click, correct, incorrect, star } from './effects.mjs';
import { music } from './music.mjs';
import { VOICES } from './voices.mjs';

// The peaks leave room for an effect on top of the music.
const SOUNDS = [
    { key: 'music', group: 'Music', peak: 0.5, compose: music },
    { key: 'correct', group: 'SFX', peak: 0.5, compose: correct },
    { key: 'incorrect', group: 'SFX', peak: 0.5, compose: incorrect },
    { key: 'star', group: 'SFX', peak: 0.45, compose: star },
    { key: 'click', group: 'SFX', peak: 0.25, compose: click },
];

const folder = process.argv[2];
mkdirSync(folder, { recursive: true });
for (const { key, peak, compose } of SOUNDS)
    writeFileSync(join(folder, `${key}.wav`), compose().toWav(peak));

const voices = join(folder, 'Voiceovers', 'en');
mkdirSync(voices, { recursive: true });
for (const { title, compose } of VOICES)
    writeFileSync(join(voices, `${title}.wav`), compose().toWav(0.4));

const sounds = SOUNDS.map(({ key, group }) => ({ key, group, clip: key }));
writeFileSync(join(folder, 'ALDB.json'), JSON.stringify({ logLevel: 'Error', sounds }));
