// An independent caption tail over Node's Intl.Segmenter: reads a JSON list
// of [text, limit] pairs on stdin, prints the JSON list of tails.
let input = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => (input += chunk));
process.stdin.on("end", () => {
  const segmenter = new Intl.Segmenter("und", { granularity: "grapheme" });
  const tails = JSON.parse(input).map(([text, limit]) => {
    const trimmed = text.trim();
    const clusters = [...segmenter.segment(trimmed)].map((s) => s.segment);
    if (limit >= clusters.length) return trimmed;
    let tail = clusters.slice(clusters.length - limit).join("");
    const space = tail.search(/\s/u);
    if (space >= 0) tail = tail.slice(space + 1);
    return "\u2026" + tail;
  });
  process.stdout.write(JSON.stringify(tails));
});
