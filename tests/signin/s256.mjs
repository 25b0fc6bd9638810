// Prints the PKCE S256 challenge of each verifier given: base64url(SHA-256).
import { createHash } from 'node:crypto';
console.log(JSON.stringify(process.argv.slice(2).map((v) => createHash('sha256').update(v).digest('base64url'))));
