// Reads each URL given as an argument the way a web server would and prints
// [{origin, pathname, items: [[name, value], ...]}, ...] as JSON: an
// independent check of the order and encoding of our authorization addresses.
const out = process.argv.slice(2).map((text) => {
  const url = new URL(text);
  return { origin: url.origin, pathname: url.pathname, items: [...url.searchParams.entries()] };
});
console.log(JSON.stringify(out));
