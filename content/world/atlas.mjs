// Reads the borders and says whose they are. A polygon is a list of rings, and a ring a list of indices of arcs,
// which neighbours share.

import { DEGREE, EARTH_RADIUS_KM, circleAround, densify, distance, fromDegrees, simplify } from './sphere.mjs';

/** Shapes without an ISO code, and the state that they are recognised to be a part of. */
const JOINED = { SOL: 'SOM', CYN: 'CYP', IOA: 'AUS', ATC: 'AUS' };

/** Land that is drawn but is no country, and its colour. */
export const NEUTRAL_LAND = { ATA: [232, 241, 250], ESH: [190, 198, 214], KAS: [190, 198, 214] };

const LONGEST_BORDER_STEP = 2 * DEGREE;
const SPECK_RADIUS = 1.5 / EARTH_RADIUS_KM;
const TERRITORY_REACH = 5 * DEGREE;

/** A ring runs backwards along the arcs that it lists as complements. */
const arcIndex = (arc) => (arc < 0 ? ~arc : arc);

/** The atlas has the Vatican and some atolls as mere points. The one at the South Pole only closes a flat map. */
function withRoomInside(arc) {
    const [place] = arc;
    if (arc.some((point) => distance(point, place) > 0) || place[1] < -0.9999) return arc;
    return circleAround(place, SPECK_RADIUS);
}

export class Atlas {
    constructor(topology, topojson) {
        const line = (index) => topojson.feature(topology, { type: 'LineString', arcs: [index] }).geometry.coordinates;
        this.arcs = topology.arcs.map((_, index) => line(index).map(([lon, lat]) => fromDegrees(lat, lon)))
            .map(withRoomInside);

        const parts = new Map();
        for (const geometry of topology.objects.countries.geometries) {
            const code = JOINED[geometry.properties.a3] ?? geometry.properties.a3;
            parts.set(code, [...(parts.get(code) ?? []), geometry]);
        }
        const polygonsOf = ({ type, arcs }) => (type === 'Polygon' ? [arcs] : arcs);
        const join = (geometries) => (geometries.length > 1 ? topojson.mergeArcs(topology, geometries) : geometries[0]);

        /** Polygons by three-letter code. */
        this.shapes = new Map([...parts].map(([code, geometries]) => [code, polygonsOf(join(geometries))]));
    }

    /** Gives each territory the polygons of its parent that are near it and nearer to no other territory. */
    splitOff(territories) {
        for (const parent of new Set(territories.map((territory) => territory.parent))) {
            const polygons = this.shapes.get(parent);
            this.shapes.set(parent, []);
            for (const polygon of polygons) {
                const [corner] = this.arcs[arcIndex(polygon[0][0])];
                const away = (territory) => distance(territory.place, corner);
                const [nearest] = territories
                    .filter((territory) => territory.parent === parent && away(territory) < TERRITORY_REACH)
                    .sort((a, b) => away(a) - away(b));
                const owner = nearest?.code ?? parent;
                this.shapes.set(owner, [...(this.shapes.get(owner) ?? []), polygon]);
            }
        }
    }

    /** Adds islands that the atlas leaves out, each as a disc of land. */
    addIslands(islands) {
        for (const { code, place, radiusKm } of islands) {
            const polygon = [[this.arcs.push(circleAround(place, radiusKm / EARTH_RADIUS_KM)) - 1]];
            this.shapes.set(code, [...this.shapes.get(code), polygon]);
        }
    }

    /** The codes of the shapes that share a border with each shape. */
    neighbours() {
        const owners = this.arcs.map(() => []);
        for (const [code, polygons] of this.shapes)
            for (const arc of polygons.flat(2)) owners[arcIndex(arc)].push(code);

        const result = new Map([...this.shapes.keys()].map((code) => [code, new Set()]));
        for (const codes of owners)
            for (const a of codes) for (const b of codes) if (a !== b) result.get(a).add(b);
        return result;
    }

    /** A function from a shape's code to its polygons as rings of points. Neighbours fit at any tolerance. */
    outlines(tolerance) {
        const arcs = this.arcs.map((arc) => densify(simplify(arc, tolerance), LONGEST_BORDER_STEP));
        return (code) => this.shapes.get(code)
            .map((polygon) => polygon.map((ring) => ringPoints(ring, arcs)).filter((ring) => ring.length >= 3))
            .filter((rings) => rings.length > 0);
    }
}

/** The points of a ring, each of them once. */
function ringPoints(ring, arcs) {
    const points = ring.flatMap((arc) => (arc < 0 ? [...arcs[~arc]].reverse() : arcs[arc]));
    return points.filter((point, i) => distance(point, points[(i + 1) % points.length]) > 1e-7);
}
