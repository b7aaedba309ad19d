// Moves land from one country to another where the atlas draws a line that the United Nations do not recognise. Each
// move cuts the giving country's polygon along a line and joins the piece to the receiving country's polygon. The
// regions are small, so the cutting is done on latitude and longitude as on a plane.

import { readTable } from './records.mjs';
import { DEGREE, fromDegrees } from './sphere.mjs';

const toDegrees = ([x, y, z]) => [Math.asin(y) / DEGREE, Math.atan2(-x, z) / DEGREE];
const keyOf = (point) => point.join(' ');

/** The moves of `moves.tsv`: "line" is a list of "latitude longitude" places, "inside" a place in the piece that moves. */
export function readMoves() {
    const place = (text) => text.trim().split(' ').map(Number);
    return readTable('moves.tsv').map((row) => ({
        ...row, line: row.line.split(';').map(place), inside: place(row.inside),
    }));
}

/** Where two segments cross, as fractions along each; nothing if they do not. */
function crossing([a, b], [c, d]) {
    const r = [b[0] - a[0], b[1] - a[1]];
    const s = [d[0] - c[0], d[1] - c[1]];
    const denominator = r[0] * s[1] - r[1] * s[0];
    if (denominator === 0) return null;
    const t = ((c[0] - a[0]) * s[1] - (c[1] - a[1]) * s[0]) / denominator;
    const u = ((c[0] - a[0]) * r[1] - (c[1] - a[1]) * r[0]) / denominator;
    return t >= 0 && t < 1 && u >= 0 && u < 1 ? { t, u } : null;
}

function contains(ring, [y, x]) {
    let inside = false;
    for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
        const [yi, xi] = ring[i];
        const [yj, xj] = ring[j];
        if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

/** Cuts a ring in two along a line that crosses it twice; the piece that holds `inside` comes first. */
function cut(ring, line, inside, what) {
    const flat = ring.map(toDegrees);
    const crossings = [];
    for (let i = 0; i < ring.length; ++i) {
        for (let j = 0; j + 1 < line.length; ++j) {
            const hit = crossing([flat[i], flat[(i + 1) % ring.length]], [line[j], line[j + 1]]);
            if (hit) {
                const [a, b] = [line[j], line[j + 1]];
                const place = [a[0] + (b[0] - a[0]) * hit.u, a[1] + (b[1] - a[1]) * hit.u];
                const edge = [ring[i], ring[(i + 1) % ring.length]];
                crossings.push({ alongRing: i + hit.t, alongLine: j + hit.u, point: fromDegrees(...place), edge });
            }
        }
    }
    if (crossings.length !== 2) throw new Error(`The line of ${what} crosses the border ${crossings.length} times`);

    const [first, second] = crossings.sort((a, b) => a.alongRing - b.alongRing);
    const ringBetween = (from, to) => {
        const points = [];
        for (let k = Math.floor(from.alongRing) + 1; k <= Math.floor(to.alongRing) + (to.alongRing < from.alongRing ? ring.length : 0); ++k)
            points.push(ring[k % ring.length]);
        return points;
    };
    const lineBetween = (from, to) => {
        const [low, high] = [from.alongLine, to.alongLine].sort((a, b) => a - b);
        const points = line.filter((_, j) => j > low && j < high).map((place) => fromDegrees(...place));
        return from.alongLine < to.alongLine ? points : points.reverse();
    };
    const pieces = [
        [first.point, ...ringBetween(first, second), second.point, ...lineBetween(second, first)],
        [second.point, ...ringBetween(second, first), first.point, ...lineBetween(first, second)],
    ];
    const inOrder = contains(pieces[0].map(toDegrees), inside) ? pieces : pieces.reverse();
    return [...inOrder, crossings];
}

/** Puts the point where the line crossed a border into the neighbour's side of that border too. */
function splitEdge(ring, { point, edge: [from, to] }) {
    const at = ring.findIndex((end, i) => keyOf(end) === keyOf(to) && keyOf(ring[(i + 1) % ring.length]) === keyOf(from));
    if (at >= 0) ring.splice(at + 1, 0, point);
}

/** Joins two rings of the same direction that share a stretch of border, point for point. */
function join(ring, piece) {
    const edges = new Map();
    for (const points of [ring, piece]) {
        points.forEach((point, i) => edges.set(`${keyOf(point)}>${keyOf(points[(i + 1) % points.length])}`, [point, points[(i + 1) % points.length]]));
    }
    for (const key of [...edges.keys()]) {
        const [from, to] = key.split('>');
        if (edges.has(`${to}>${from}`)) {
            edges.delete(key);
            edges.delete(`${to}>${from}`);
        }
    }
    if (edges.size === ring.length + piece.length) return null;
    const next = new Map([...edges.values()].map(([from, to]) => [keyOf(from), to]));
    if (next.size !== edges.size) throw new Error('A joined border touches itself');
    const [start] = [...edges.values()][0];
    const joined = [start];
    for (let point = next.get(keyOf(start)); keyOf(point) !== keyOf(start); point = next.get(keyOf(point))) {
        joined.push(point);
        if (joined.length > edges.size) throw new Error('A joined border does not close');
    }
    if (joined.length !== edges.size) throw new Error('A joined border falls apart into several');
    return joined;
}

/** Wraps a function from a code to its polygons, which are lists of rings, the outer ring first. */
export function applyMoves(outlineOf, moves) {
    const polygons = new Map();
    const polygonsOf = (code) => {
        if (!polygons.has(code)) polygons.set(code, outlineOf(code));
        return polygons.get(code);
    };
    for (const { from, to, line, inside, what } of moves) {
        const giving = polygonsOf(from);
        const index = giving.findIndex(([outer]) => contains(outer.map(toDegrees), inside));
        if (index < 0) throw new Error(`${what} is not ${from}'s land`);
        const [piece, rest, crossings] = cut(giving[index][0], line, inside, what);
        giving[index] = [rest, ...giving[index].slice(1)];

        const receiving = polygonsOf(to);
        for (const crossing of crossings) for (const [outer] of receiving) splitEdge(outer, crossing);
        const joined = receiving.map(([outer]) => join(outer, piece));
        const target = joined.findIndex(Boolean);
        if (target < 0) receiving.push([piece]);
        else receiving[target] = [joined[target], ...receiving[target].slice(1)];
    }
    return polygonsOf;
}
