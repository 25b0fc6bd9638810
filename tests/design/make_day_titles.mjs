// Writes fixtures/day_titles.json: how an independent implementation (Node's
// Intl.DateTimeFormat over its own ICU) words a day title - abbreviated
// weekday, day and full month - in the twelve catalog languages. Run once by
// hand (node tests/design/make_day_titles.mjs); the test reads the file.
import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

const languages = ["en", "ru", "es", "pt", "fr", "de", "it", "tr", "uk", "zh", "ja", "ar"];
const days = ["2026-01-05", "2026-05-03", "2026-12-31"];
const titles = {};
for (const language of languages) {
  const format = new Intl.DateTimeFormat(language, { weekday: "short", day: "numeric", month: "long", timeZone: "UTC" });
  titles[language] = Object.fromEntries(days.map((day) => [day, format.format(new Date(day + "T12:00:00Z"))]));
}
const out = { node: process.version, icu: process.versions.icu, cldr: process.versions.cldr, titles };
writeFileSync(fileURLToPath(new URL("fixtures/day_titles.json", import.meta.url)), JSON.stringify(out, null, 2) + "\n");
