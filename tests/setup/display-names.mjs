// Names languages with Node's Intl.DisplayNames: reads a JSON list of
// [code, locale] pairs on stdin, prints a JSON list of names (null when Node
// has none). The C++ tests compare the ICU names they build on with these.
let input = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => (input += chunk));
process.stdin.on("end", () => {
  const names = JSON.parse(input).map(([code, locale]) => {
    const name = new Intl.DisplayNames([locale], { type: "language", fallback: "none" }).of(code);
    return name === undefined ? null : name;
  });
  process.stdout.write(JSON.stringify(names));
});
