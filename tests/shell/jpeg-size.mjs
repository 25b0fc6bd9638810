// Reads a JPEG file with nothing but Node's own modules and prints its frame
// size as "WIDTHxHEIGHT": an independent reader of what the app encodes.
import { readFileSync } from 'node:fs';

const bytes = readFileSync(process.argv[2]);
if (bytes[0] !== 0xff || bytes[1] !== 0xd8) throw new Error('no JPEG start marker');
if (bytes[bytes.length - 2] !== 0xff || bytes[bytes.length - 1] !== 0xd9) throw new Error('no JPEG end marker');

let at = 2;
while (at < bytes.length) {
  if (bytes[at] !== 0xff) throw new Error(`bad marker at ${at}`);
  const marker = bytes[at + 1];
  const length = bytes.readUInt16BE(at + 2);
  // Start-of-frame markers (baseline, extended, progressive) carry the size.
  if (marker >= 0xc0 && marker <= 0xc2) {
    const height = bytes.readUInt16BE(at + 5);
    const width = bytes.readUInt16BE(at + 7);
    const components = bytes[at + 9];
    console.log(`${width}x${height} components=${components}`);
    process.exit(0);
  }
  at += 2 + length;
}
throw new Error('no frame header');
