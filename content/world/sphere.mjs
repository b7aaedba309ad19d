// Geometry on the unit sphere, in the game's frame: y is north, longitude 0 lies on +z and east is towards -x.

export const DEGREE = Math.PI / 180;
export const EARTH_RADIUS_KM = 6371;

export const add = (a, b) => [a[0] + b[0], a[1] + b[1], a[2] + b[2]];
export const scale = (a, k) => [a[0] * k, a[1] * k, a[2] * k];
export const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
export const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
export const length = (a) => Math.sqrt(dot(a, a));
export const normalize = (a) => scale(a, 1 / length(a));
export const distance = (a, b) => Math.sqrt((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 + (a[2] - b[2]) ** 2);

export function fromDegrees(latitude, longitude) {
    const ring = Math.cos(latitude * DEGREE);
    return [-ring * Math.sin(longitude * DEGREE), Math.sin(latitude * DEGREE), ring * Math.cos(longitude * DEGREE)];
}

/** The unit vectors that point east and north at a place. */
export function tangentsAt(place) {
    const east = normalize(cross(place, [0, 1, 0]));
    return [east, cross(east, place)];
}

/** A closed line of six sides. */
export function circleAround(place, radius) {
    const [east, north] = tangentsAt(place).map((axis) => scale(axis, radius));
    const at = (angle) => normalize([place, scale(east, Math.sin(angle)), scale(north, Math.cos(angle))].reduce(add));
    return [0, 1, 2, 3, 4, 5, 0].map((corner) => at(corner * 60 * DEGREE));
}

export function triangleArea(a, b, c) {
    const from = scale(a, -1);
    return length(cross(add(b, from), add(c, from))) / 2;
}

/** The middle, width and height of the box that holds the points when the globe is turned to face them. */
export function facingBounds(points) {
    const measure = (place) => tangentsAt(place).map((axis) => {
        const along = points.map((point) => dot(point, axis));
        const [low, high] = [Math.min(...along), Math.max(...along)];
        return { shift: scale(axis, (low + high) / 2), size: high - low };
    });
    const guess = normalize(points.reduce(add));
    const center = normalize(measure(guess).map((side) => side.shift).reduce(add, guess));
    return { center, size: measure(center).map((side) => side.size) };
}

export function distanceToSegment(point, a, b) {
    const along = add(b, scale(a, -1));
    const share = dot(add(point, scale(a, -1)), along) / (dot(along, along) || 1);
    return distance(point, add(a, scale(along, Math.min(1, Math.max(0, share)))));
}

/** Leaves out the points that a line can miss by less than the tolerance. Its ends stay. */
export function simplify(line, tolerance) {
    const between = (first, last) => {
        let [farthest, worst] = [-1, tolerance];
        for (let i = first + 1; i < last; ++i) {
            const miss = distanceToSegment(line[i], line[first], line[last]);
            if (miss > worst) [farthest, worst] = [i, miss];
        }
        return farthest < 0 ? [] : [...between(first, farthest), line[farthest], ...between(farthest, last)];
    };
    return tolerance > 0 ? [line[0], ...between(0, line.length - 1), line.at(-1)] : line;
}

/** Adds points along great circles until no step of the line is longer than the limit. */
export function densify(line, limit) {
    const result = [line[0]];
    for (let i = 1; i < line.length; ++i) {
        const steps = Math.ceil(distance(line[i - 1], line[i]) / limit);
        for (let step = 1; step < steps; ++step)
            result.push(normalize(add(scale(line[i - 1], steps - step), scale(line[i], step))));
        result.push(line[i]);
    }
    return result;
}
