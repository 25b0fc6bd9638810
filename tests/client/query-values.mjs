// Reads a URL the way a web service would and prints its query as
// [[name, value], ...] JSON: an independent check of our query encoding.
const url = new URL(process.argv[2]);
console.log(JSON.stringify([...url.searchParams.entries()]));
