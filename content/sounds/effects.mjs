// The short sounds. They share the music's key, so that they never clash with it.

import { BELL, TAP, Track, WOOD } from './synthesiser.mjs';

/** Notes one after another, `gap` seconds apart, in a sound that is `seconds` long. */
function run(instrument, notes, gap, seconds) {
    const track = new Track(seconds);
    notes.split(' ').forEach((note, index) => track.play(instrument, note, index * gap, seconds / 2 - instrument.release / 2));
    return track;
}

export const click = () => run(TAP, 'G5', 0, 0.07);

export const correct = () => run(BELL, 'E5 G5 C6', 0.075, 0.9).reverberate(0.5, 0.4);

/** Two soft notes downwards: a shrug, not a buzzer. */
export const incorrect = () => run(WOOD, 'E4 C4', 0.16, 0.65).reverberate(0.3, 0.3);

export const star = () => run(BELL, 'G5 C6 E6 G6 C7', 0.06, 1.4).reverberate(0.9, 0.7);
