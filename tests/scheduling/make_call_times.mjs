// Writes fixtures/call_times.json: how an independent implementation (Node's
// Intl.DateTimeFormat over its own ICU and zone data) words the parts of call
// times in the twelve catalog languages - the date part with an abbreviated
// and a full weekday, and the short clock time - and the short UTC offsets of
// zones at a winter and a summer moment; and the calendar's words: month
// names standing alone, short weekday names, a bare day number, a day with
// its month, and the full date read to assistive technology. Run once by hand
// (node tests/scheduling/make_call_times.mjs); the tests read the file.
import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

const languages = ["en", "ru", "es", "pt", "fr", "de", "it", "tr", "uk", "zh", "ja", "ar"];
const zone = "Europe/Berlin";
const moments = ["2026-05-03T19:30:00Z", "2026-01-05T08:05:00Z"];
const texts = {};
for (const language of languages) {
  const shortDate = new Intl.DateTimeFormat(language, { weekday: "short", day: "numeric", month: "long", timeZone: zone });
  const longDate = new Intl.DateTimeFormat(language, { weekday: "long", day: "numeric", month: "long", timeZone: zone });
  const time = new Intl.DateTimeFormat(language, { timeStyle: "short", timeZone: zone });
  texts[language] = Object.fromEntries(moments.map((moment) => {
    const date = new Date(moment);
    return [moment, { short: shortDate.format(date), long: longDate.format(date), time: time.format(date) }];
  }));
}

const zones = ["Europe/Berlin", "America/New_York", "America/Havana", "Africa/Cairo", "Australia/Lord_Howe",
  "Asia/Kathmandu", "America/St_Johns", "Etc/GMT+3", "UTC", "Asia/Tokyo", "Asia/Kolkata", "Europe/London"];
const offsetMoments = ["2025-01-15T12:00:00Z", "2025-07-15T12:00:00Z"];
const offsets = {};
for (const name of zones) {
  const format = new Intl.DateTimeFormat("en-US", { timeZone: name, timeZoneName: "shortOffset" });
  offsets[name] = Object.fromEntries(offsetMoments.map((moment) => {
    const part = format.formatToParts(new Date(moment)).find((p) => p.type === "timeZoneName");
    return [moment, part.value];
  }));
}

// Noon UTC keeps every date on the same day in any zone the words are made in.
const calendarDays = ["2026-01-29", "2026-02-01", "2026-12-16", "2023-01-01", "2023-01-02", "2023-01-03", "2023-01-04",
  "2023-01-05", "2023-01-06", "2023-01-07"];
const calendarWords = { LLLL: { month: "long" }, EEE: { weekday: "short" }, d: { day: "numeric" },
  dMMMM: { day: "numeric", month: "long" }, yMMMM: { year: "numeric", month: "long" },
  yMMMMEEEEd: { year: "numeric", month: "long", day: "numeric", weekday: "long" } };
const calendar = {};
for (const language of languages) {
  calendar[language] = Object.fromEntries(Object.entries(calendarWords).map(([skeleton, options]) => {
    const format = new Intl.DateTimeFormat(language, { ...options, timeZone: "UTC" });
    return [skeleton, Object.fromEntries(calendarDays.map((day) => [day, format.format(new Date(day + "T12:00:00Z"))]))];
  }));
}

const out = { node: process.version, icu: process.versions.icu, cldr: process.versions.cldr, tz: process.versions.tz,
  zone, texts, offsets, calendar };
writeFileSync(fileURLToPath(new URL("fixtures/call_times.json", import.meta.url)), JSON.stringify(out, null, 2) + "\n");
