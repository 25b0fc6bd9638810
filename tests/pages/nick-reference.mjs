// An independent reading of the nickname and work-title rules, from the
// engine's own Unicode tables: reads {texts, titles, pattern} as JSON on
// stdin and prints, per text, its lower-cased form, its grapheme count and
// the sanitised nickname; per title, whether the link pattern matches.
let input = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => (input += chunk));
process.stdin.on("end", () => {
  const { texts, titles, pattern } = JSON.parse(input);
  const segmenter = new Intl.Segmenter("und", { granularity: "grapheme" });
  const graphemes = (text) => [...segmenter.segment(text)].map((s) => s.segment);
  const sanitize = (text) =>
    graphemes(text.toLowerCase())
      .filter((g) => g.length === 1 && /^[a-z0-9_]$/.test(g))
      .slice(0, 32)
      .join("");
  const link = new RegExp(pattern, "u");
  process.stdout.write(
    JSON.stringify({
      texts: texts.map((t) => ({ lower: t.toLowerCase(), count: graphemes(t).length, nick: sanitize(t) })),
      titles: titles.map((t) => link.test(t)),
    }),
  );
});
