// Reads a multipart/form-data body with the platform's own parser (the Fetch
// API's Response.formData) and prints every field as JSON, file bytes in base64.
// Usage: node multipart-fields.mjs <body file> <content type>
import { readFileSync } from 'node:fs';

const [, , file, contentType] = process.argv;
const body = readFileSync(file);
const form = await new Response(body, { headers: { 'content-type': contentType } }).formData();
const fields = [];
for (const [name, value] of form.entries()) {
  if (typeof value === 'string') {
    fields.push({ name, text: value });
  } else {
    const bytes = Buffer.from(await value.arrayBuffer());
    fields.push({ name, filename: value.name, type: value.type, base64: bytes.toString('base64') });
  }
}
process.stdout.write(JSON.stringify(fields));
