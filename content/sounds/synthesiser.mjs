// A small additive synthesiser: notes are sums of decaying sine waves, laid onto a track and given some room.

export const SAMPLE_RATE = 44100;

const SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

/** The frequency of a note such as "A4" or "F#5". */
function frequencyOf(note) {
    const [, letter, sharp, octave] = note.match(/^([A-G])(#?)(\d)$/);
    return 440 * 2 ** (Number(octave) - 4 + (SEMITONES[letter] + sharp.length - SEMITONES.A) / 12);
}

// An instrument has an attack and a release in seconds, and partials of [multiple of the pitch, level, decay time].
export const BELL = { attack: 0.004, release: 0.3, partials: [[1, 1, 0.6], [2, 0.3, 0.3], [3, 0.08, 0.16], [5.4, 0.03, 0.05]] };
export const WOOD = { attack: 0.003, release: 0.08, partials: [[1, 1, 0.22], [2, 0.2, 0.12], [4, 0.16, 0.04]] };
export const HARP = { attack: 0.008, release: 0.5, partials: [[1, 1, 0.9], [2, 0.35, 0.45], [3, 0.12, 0.25], [4, 0.04, 0.15]] };
export const BASS = { attack: 0.03, release: 0.5, partials: [[1, 1, 2.2], [2, 0.35, 1.4], [3, 0.08, 0.7]] };
export const PAD = { attack: 1.1, release: 1.4, partials: [[0.998, 0.3, 9], [1, 1, 9], [1.003, 0.3, 9], [2.001, 0.12, 6]] };
export const TAP = { attack: 0.001, release: 0.02, partials: [[1, 1, 0.012], [2.3, 0.3, 0.005]] };

const ECHO_DELAYS = [0.0437, 0.0571, 0.0683, 0.0797, 0.0913];
const FADE_OUT = 0.01;

const ease = (x) => x * x * (3 - 2 * x);

function fade(samples, secondsIn, secondsOut) {
    for (let index = 0, count = secondsIn * SAMPLE_RATE; index < count; ++index)
        samples[index] *= ease(index / count);
    for (let index = 0, count = secondsOut * SAMPLE_RATE; index < count; ++index)
        samples[samples.length - 1 - index] *= ease(index / count);
}

function renderNote({ attack, release, partials }, note, duration) {
    const sound = new Float32Array(Math.round((duration + release) * SAMPLE_RATE));
    for (const [multiple, strength, decay] of partials) {
        // A decaying sine is a point on a spiral; turning it step by step is far cheaper than a sine per sample.
        const angle = (2 * Math.PI * frequencyOf(note) * multiple) / SAMPLE_RATE;
        const shrink = Math.exp(-1 / (decay * SAMPLE_RATE));
        const cos = shrink * Math.cos(angle);
        const sin = shrink * Math.sin(angle);
        for (let index = 0, x = strength, y = 0; index < sound.length; ++index) {
            sound[index] += y;
            const turned = x * cos - y * sin;
            y = x * sin + y * cos;
            x = turned;
        }
    }
    fade(sound, attack, release);
    return sound;
}

export class Track {
    /** In a loop, whatever rings past the end comes in again at the start, so the seam cannot be heard. */
    constructor(seconds, { loop = false } = {}) {
        this.samples = new Float32Array(Math.round(seconds * SAMPLE_RATE));
        this.loop = loop;
    }

    play(instrument, note, start, duration, level = 1) {
        const { samples } = this;
        const first = Math.round(start * SAMPLE_RATE);
        const sound = renderNote(instrument, note, duration);
        const count = this.loop ? sound.length : Math.min(sound.length, samples.length - first);
        for (let index = 0; index < count; ++index)
            samples[(first + index) % samples.length] += level * sound[index];
        return this;
    }

    /** Adds dulled echoes that die away by 60 dB in `seconds`. */
    reverberate(seconds, level) {
        const dry = this.samples.slice();
        // A loop is entered before its end, so that its start hears those echoes.
        const start = this.loop ? -Math.round(2 * seconds * SAMPLE_RATE) : 0;
        for (const delay of ECHO_DELAYS) {
            const line = new Float32Array(Math.round(delay * SAMPLE_RATE));
            const feedback = 10 ** ((-3 * delay) / seconds);
            let dulled = 0;
            for (let index = start; index < dry.length; ++index) {
                const slot = (index - start) % line.length;
                dulled += 0.4 * (line[slot] - dulled);
                line[slot] = dry[index < 0 ? index + dry.length : index] + feedback * dulled;
                if (index >= 0) this.samples[index] += (level * dulled) / ECHO_DELAYS.length;
            }
        }
        return this;
    }

    /** A 16-bit mono WAV file whose loudest sample is `peak`. */
    toWav(peak) {
        const { samples } = this;
        if (!this.loop) fade(samples, 0, FADE_OUT);
        const scale = (32767 * peak) / samples.reduce((loudest, sample) => Math.max(loudest, Math.abs(sample)), 0);
        const data = Buffer.alloc(2 * samples.length);
        for (let index = 0; index < samples.length; ++index)
            data.writeInt16LE(Math.round(samples[index] * scale), 2 * index);

        const format = Buffer.alloc(16);
        format.writeUInt16LE(1, 0); // PCM
        format.writeUInt16LE(1, 2); // channels
        format.writeUInt32LE(SAMPLE_RATE, 4);
        format.writeUInt32LE(2 * SAMPLE_RATE, 8); // bytes per second
        format.writeUInt16LE(2, 12); // bytes per sample
        format.writeUInt16LE(16, 14); // bits per sample
        return chunk('RIFF', Buffer.concat([Buffer.from('WAVE'), chunk('fmt ', format), chunk('data', data)]));
    }
}

function chunk(id, body) {
    const header = Buffer.alloc(8, id);
    header.writeUInt32LE(body.length, 4);
    return Buffer.concat([header, body]);
}
