// Counts user-perceived characters (extended grapheme clusters) with Node's
// Intl.Segmenter: reads a JSON list of strings on stdin, prints a JSON list of
// counts. The C++ tests compare ICU's counts with these.
let input = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => (input += chunk));
process.stdin.on("end", () => {
  const segmenter = new Intl.Segmenter("und", { granularity: "grapheme" });
  const counts = JSON.parse(input).map((text) => [...segmenter.segment(text)].length);
  process.stdout.write(JSON.stringify(counts));
});
