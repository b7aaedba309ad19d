// Every country's own colour. The game multiplies it with the hue of the continent, so all of them are near white.

const TINTS = [
    [255, 255, 255], [222, 212, 206], [255, 226, 196], [214, 234, 250],
    [240, 208, 232], [226, 246, 204], [204, 208, 226],
];

/** Gives each code a tint that none of its neighbours has, and uses the tints about equally often. */
export function chooseTints(codes, neighbours) {
    const chosen = new Map();
    const uses = new Map(TINTS.map((tint) => [tint, 0]));
    for (const code of [...codes].sort((a, b) => neighbours.get(b).size - neighbours.get(a).size)) {
        const taken = [...neighbours.get(code)].map((neighbour) => chosen.get(neighbour));
        const free = TINTS.filter((candidate) => !taken.includes(candidate));
        const [tint] = free.sort((a, b) => uses.get(a) - uses.get(b));
        if (!tint) throw new Error(`No tint is left for ${code}`);
        chosen.set(code, tint);
        uses.set(tint, uses.get(tint) + 1);
    }
    return chosen;
}
