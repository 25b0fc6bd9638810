// The first 500 user-perceived characters of each text, cut with Node's
// Intl.Segmenter: reads a JSON list of strings on stdin, prints the cuts.
let input = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => (input += chunk));
process.stdin.on("end", () => {
  const segmenter = new Intl.Segmenter("und", { granularity: "grapheme" });
  const cut = (text) => [...segmenter.segment(text)].slice(0, 500).map((s) => s.segment).join("");
  process.stdout.write(JSON.stringify(JSON.parse(input).map(cut)));
});
