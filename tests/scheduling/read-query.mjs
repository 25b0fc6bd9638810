// Reads a URL's query the way a web service would and prints its pairs as
// JSON: an independent check of the query encoding.
const url = new URL(process.argv[2]);
console.log(JSON.stringify(Object.fromEntries(url.searchParams.entries())));
