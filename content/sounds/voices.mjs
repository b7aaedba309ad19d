// Stand-in voices of the dialogue demo: a short sung phrase per line, in the English folder, which every language
// falls back to. The owl sings low and the squirrel high.

import { HARP, Track, WOOD } from './synthesiser.mjs';

function phrase(instrument, notes, gap) {
    const steps = notes.split(' ');
    const track = new Track(steps.length * gap + instrument.release + 0.1);
    steps.forEach((note, index) => track.play(instrument, note, index * gap, gap * 0.9));
    return track;
}

export const VOICES = [
    { title: 'Greeting', compose: () => phrase(HARP, 'C4 E4 G4 E4 D4 C4', 0.16) },
    { title: 'Forest', compose: () => phrase(HARP, 'G4 E4 D4 C4', 0.18) },
    { title: 'Intro', compose: () => phrase(HARP, 'E4 G4 C5 G4', 0.17) },
    { title: 'Thanks', compose: () => phrase(HARP, 'C4 E4 G4 C5 E5', 0.12) },
    { title: 'NoAnswer', compose: () => phrase(HARP, 'E4 D4 C4', 0.22) },
    { title: 'ClickIntro', compose: () => phrase(WOOD, 'G5 A5 C6 A5 G5', 0.1) },
    { title: 'ClickEnd', compose: () => phrase(WOOD, 'C6 G5 C6 E6', 0.11) },
];
