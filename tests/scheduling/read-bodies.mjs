// Reads request bodies the way a web service would: each argument is one
// body; prints [{"keys": [...sorted], "nulls": [...], "value": parsed}, ...].
// An independent check that what the client sends is plain JSON with no
// null values where a key should have been left out.
const out = process.argv.slice(2).map((body) => {
  const value = JSON.parse(body);
  const keys = Object.keys(value).sort();
  return { keys, nulls: keys.filter((k) => value[k] === null), value };
});
console.log(JSON.stringify(out));
