// Independent answers from Node's Intl and Unicode regular expressions:
// reads a JSON object {dates: [[locale, utcMillis]], names: [name]} on stdin,
// prints {dates: [text], names: [namePart]}.
let input = "";
process.stdin.setEncoding("utf8");
process.stdin.on("data", (chunk) => (input += chunk));
process.stdin.on("end", () => {
  const { dates, names } = JSON.parse(input);
  const out = {
    dates: dates.map(([locale, millis]) =>
      new Intl.DateTimeFormat(locale, { dateStyle: "long", timeStyle: "short", timeZone: "UTC" }).format(
        new Date(millis))),
    names: names.map((name) => (name.match(/[\p{L}\p{M}\p{N}]+/gu) || []).join("-")),
  };
  process.stdout.write(JSON.stringify(out));
});
