// The background loop: sixteen slow bars in C major, with a harp over soft chords and a bell that hums a tune.

import { BASS, BELL, HARP, PAD, Track } from './synthesiser.mjs';

const BEAT = 60 / 76;
const BAR = 4 * BEAT;

// The bass note, and then the chord from the bottom up.
const CHORDS = {
    C: 'C3 G3 C4 E4 G4',
    Am: 'A2 A3 C4 E4 G4',
    F: 'F2 A3 C4 F4 A4',
    G: 'G2 G3 B3 D4 G4',
    Em: 'E3 G3 B3 E4 G4',
    Dm: 'D3 A3 D4 F4 A4',
};

// A chord and four beats of the tune; a dash lets the last note ring.
const SCORE = [
    'C  E5 -  G5 - ', 'Am C5 -  -  E5', 'F  A5 -  G5 F5', 'G  D5 -  -  - ',
    'C  E5 -  G5 C6', 'Em B5 -  G5 - ', 'F  A5 -  C5 - ', 'G  D5 -  -  - ',
    'F  -  C5 F5 A5', 'C  G5 -  E5 - ', 'Dm F5 -  D5 - ', 'Am E5 -  -  - ',
    'F  -  A5 G5 F5', 'C  E5 -  C5 - ', 'Dm D5 -  F5 - ', 'G  D5 -  -  - ',
];

/** Which note of the chord the harp plucks on each half beat. */
const PLUCKS = [0, 1, 2, 3, 1, 2, 3, 2];

export function music() {
    const track = new Track(SCORE.length * BAR, { loop: true });
    SCORE.forEach((line, bar) => {
        const [name, ...tune] = line.trim().split(/\s+/);
        const [bass, ...chord] = CHORDS[name].split(' ');
        const start = bar * BAR;

        track.play(BASS, bass, start, BAR - 0.3, 0.45);
        for (const note of chord.slice(0, 3))
            track.play(PAD, note, start, BAR - 0.4, 0.09);
        PLUCKS.forEach((step, half) => {
            track.play(HARP, chord[step], start + (half * BEAT) / 2, BEAT, half % 2 ? 0.14 : 0.2);
        });
        tune.forEach((note, beat) => {
            if (note !== '-') track.play(BELL, note, start + beat * BEAT, 2 * BEAT, 0.36);
        });
    });
    return track.reverberate(2.2, 0.7);
}
