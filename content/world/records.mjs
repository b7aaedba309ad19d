// The facts and texts of every country and territory, from the tables beside this file and from the packages.

import { readFileSync } from 'node:fs';
import { readPackageJson } from '../tools/packages.mjs';
import { fromDegrees } from './sphere.mjs';

export const LANGUAGES = ['uk', 'en', 'ru'];

export function readTable(name) {
    const lines = readFileSync(new URL(name, import.meta.url), 'utf8').split('\n');
    const [header, ...rows] = lines.filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));
    return rows.map((cells) => Object.fromEntries(header.map((column, i) => [column, cells[i]])));
}

/** A place written as "latitude longitude". */
export const placeOf = (text) => fromDegrees(...text.split(' ').map(Number));

export const readPlaces = () => [...readTable('countries.tsv'), ...readTable('territories.tsv')];

/** CLDR abbreviates where an atlas spells out, and has two kinds of apostrophe. */
const SPELLINGS = [[' & ', ' and '], ['St. ', 'Saint '], ['о-ва', 'Острова'], ['о-в ', 'Остров '], ['ʼ', '’']];
const spellOut = (name) => name && SPELLINGS.reduce((text, [from, to]) => text.replaceAll(from, to), name);

/** A function from a language and a code to the name of that territory or language. */
function cldrNames(kind) {
    const namesIn = (language) => readPackageJson(`cldr-localenames-full/main/${language}/${kind}.json`).main[language];
    const names = new Map(LANGUAGES.map((language) => [language, namesIn(language).localeDisplayNames[kind]]));
    return (language, code) => spellOut(names.get(language)[code]);
}

const languageKey = (code) => `language_${code}`;

/** The official languages, the most spoken first, whatever their scripts. */
function officialLanguages(territory) {
    const codes = Object.entries(territory.languagePopulation ?? {})
        .filter(([, use]) => ['official', 'de_facto_official'].includes(use._officialStatus))
        .sort(([, a], [, b]) => b._populationPercent - a._populationPercent)
        .map(([code]) => code.split('_')[0]);
    return [...new Set(codes)];
}

/** Returns the records, countries first, and their texts as a map from a key to its text in each of LANGUAGES. */
export function readRecords() {
    const facts = new Map(readPackageJson('world-countries/countries.json').map((country) => [country.cca2, country]));
    const territories = readPackageJson('cldr-core/supplemental/territoryInfo.json').supplemental.territoryInfo;
    const [territoryName, languageName] = ['territories', 'languages'].map(cldrNames);
    const corrections = new Map(readTable('corrections.tsv').map((row) => [`${row.code} ${row.field}`, row.value]));

    const texts = new Map();
    const addText = (key, textIn) => {
        const row = LANGUAGES.map(textIn);
        if (!row.every(Boolean)) throw new Error(`The text "${key}" lacks a language`);
        texts.set(key, row);
    };
    const languagesOf = (code) =>
        corrections.get(`${code} languages`)?.split(' ') ?? officialLanguages(territories[code]);

    const records = readPlaces().map((row) => {
        const { code, continent, parent = '' } = row;
        if (texts.has(code)) throw new Error(`${code} is listed twice`);
        const languages = languagesOf(code).length > 0 ? languagesOf(code) : languagesOf(parent);

        addText(code, (language) => corrections.get(`${code} ${language}`) ?? territoryName(language, code));
        if (!parent) addText(`capital_${code}`, (language) => row[`capital_${language}`]);
        for (const spoken of languages) addText(languageKey(spoken), (language) => languageName(language, spoken));

        return {
            code,
            code3: code === 'XK' ? 'XKX' : facts.get(code).cca3,
            name: texts.get(code)[LANGUAGES.indexOf('en')],
            continent,
            parent,
            place: row.near && placeOf(row.near),
            capital: row.capital_at && placeOf(row.capital_at),
            area: Math.max(1, Math.round(facts.get(code).area)),
            population: Number(territories[code]._population),
            languageKeys: languages.map(languageKey),
        };
    });
    return { records, texts };
}
