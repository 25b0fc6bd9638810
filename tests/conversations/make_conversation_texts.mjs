// Writes fixtures/conversation_texts.json: how an independent implementation
// (Node's Intl over its own ICU) words the conversation list's texts in four
// languages: a row's day and month, a short clock time, language names, a
// request's age, and call lengths. Run once by hand
// (node tests/conversations/make_conversation_texts.mjs); the test reads the file.
import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

const languages = ["en", "de", "ru", "ar"];
const moment = new Date("2026-12-03T14:05:00Z");
const texts = {};
for (const language of languages) {
  const dayMonth = new Intl.DateTimeFormat(language, { day: "numeric", month: "short", timeZone: "UTC" });
  const time = new Intl.DateTimeFormat(language, { timeStyle: "short", timeZone: "UTC" });
  const names = new Intl.DisplayNames(language, { type: "language" });
  const relative = new Intl.RelativeTimeFormat(language, { numeric: "auto", style: "long" });
  const unit = (value, name) => new Intl.NumberFormat(language, { style: "unit", unit: name, unitDisplay: "short" }).format(value);
  const list = new Intl.ListFormat(language, { type: "unit", style: "short" });
  texts[language] = {
    dayMonth: dayMonth.format(moment),
    time: time.format(moment),
    fr: names.of("fr"),
    ru: names.of("ru"),
    yesterday: relative.format(-1, "day"),
    threeHoursAgo: relative.format(-3, "hour"),
    minutes30: unit(30, "minute"),
    minutes60: unit(1, "hour"),
    minutes90: list.format([unit(1, "hour"), unit(30, "minute")]),
  };
}
const out = { node: process.version, icu: process.versions.icu, cldr: process.versions.cldr, texts };
writeFileSync(fileURLToPath(new URL("fixtures/conversation_texts.json", import.meta.url)), JSON.stringify(out, null, 2) + "\n");
