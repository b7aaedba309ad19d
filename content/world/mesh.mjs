// Turns a polygon on the sphere into a patch of triangles.

import {
    DEGREE, add, distance, distanceToSegment, dot, facingBounds, normalize, tangentsAt, triangleArea,
} from './sphere.mjs';

const LONGEST_EDGE = 6 * DEGREE;

/**
 * The vertices of a patch begin with its rings, one after the other.
 *
 * The polygon is triangulated as seen from the centre of the globe, on the plane that touches its middle. There great
 * circles are straight, and neither the date line nor a pole is a special place, so no ring has to be cut.
 */
export function buildPatch(rings, earcut) {
    const vertices = rings.flat();
    const { center, size } = facingBounds(vertices);
    const [east, north] = tangentsAt(center);
    const flat = vertices.flatMap((point) => [east, north].map((axis) => dot(point, axis) / dot(point, center)));

    let start = 0;
    const holes = rings.slice(0, -1).map((ring) => (start += ring.length));
    const indices = earcut.default(flat, holes);
    earcut.refine(indices, flat);

    const triangles = Array.from({ length: indices.length / 3 }, (_, i) => indices.slice(3 * i, 3 * i + 3));
    const corners = triangles.map((triangle) => triangle.map((index) => vertices[index]));
    const area = corners.reduce((sum, triangle) => sum + triangleArea(...triangle), 0);
    const steps = rings.flatMap((ring) => ring.map((point, i) => distance(point, ring.at(i - 1))));
    return {
        center,
        size,
        radius: Math.acos(Math.min(...vertices.map((point) => dot(point, center)))),
        area,
        breadth: (4 * area) / steps.reduce((sum, step) => sum + step),
        rings,
        triangles: subdivide(triangles, vertices),
        vertices,
    };
}

/** A point well inside a patch of any shape: the farthest from its edge of several in its largest triangles. */
export function innerPointOf({ rings, triangles, vertices }) {
    const candidates = triangles.map((triangle) => triangle.map((index) => vertices[index]))
        .sort((a, b) => triangleArea(...b) - triangleArea(...a))
        .slice(0, 6)
        .flatMap(([a, b, c]) => [[a, b, c], [a, b], [b, c], [c, a]].map((points) => normalize(points.reduce(add))));
    const room = candidates.map((point) =>
        Math.min(...rings.flatMap((ring) => ring.map((end, i) => distanceToSegment(point, ring.at(i - 1), end)))));
    return candidates[room.indexOf(Math.max(...room))];
}

/** Halves long edges until the triangles follow the sphere. Both sides of an edge get the same new vertex. */
function subdivide(triangles, vertices) {
    const middles = new Map();
    const middleOf = (a, b) => {
        const key = Math.min(a, b) * 0x10000 + Math.max(a, b);
        if (!middles.has(key)) middles.set(key, vertices.push(normalize(add(vertices[a], vertices[b]))) - 1);
        return middles.get(key);
    };
    const split = (triangle) => {
        const sides = triangle.map((index, i) => distance(vertices[index], vertices[triangle[(i + 1) % 3]]));
        const longest = sides.indexOf(Math.max(...sides));
        if (sides[longest] <= LONGEST_EDGE) return [triangle];
        const [a, b, c] = [0, 1, 2].map((i) => triangle[(longest + i) % 3]);
        const middle = middleOf(a, b);
        return [...split([a, middle, c]), ...split([middle, b, c])];
    };
    return triangles.flatMap(split);
}
