// An independent peer for the sealed formats, built only on Node's own
// crypto: WebCrypto (as a browser client would seal and open) and node:crypto
// (for boxes made with a given one-time key and nonce). Reads a JSON array of
// commands on stdin and writes the array of their answers on stdout; a
// command that fails answers {"error": name}.
import { webcrypto, createECDH, createCipheriv, createHash, hkdfSync } from 'node:crypto';

const subtle = webcrypto.subtle;
const ecdh = { name: 'ECDH', namedCurve: 'P-256' };
// The peer's own copy of the link-code symbols.
const symbols = 'ABCDEFGHJKMNPQRSTUVWXYZ23456789';

const b64 = (bytes) => Buffer.from(bytes).toString('base64');
const bytes = (text) => Buffer.from(text, 'base64');
const utf8 = (text) => new TextEncoder().encode(text);

async function boxKey(privateKey, publicKey, label) {
  const shared = await subtle.deriveBits({ name: 'ECDH', public: publicKey }, privateKey, 256);
  const ikm = await subtle.importKey('raw', shared, 'HKDF', false, ['deriveKey']);
  return subtle.deriveKey({ name: 'HKDF', hash: 'SHA-256', salt: new Uint8Array(0), info: utf8(label) }, ikm,
    { name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);
}

const commands = {
  async gen() {
    const pair = await subtle.generateKey(ecdh, true, ['deriveBits']);
    const pub = new Uint8Array(await subtle.exportKey('raw', pair.publicKey));
    return { pub: b64(pub), jwk: await subtle.exportKey('jwk', pair.privateKey) };
  },
  async seal({ pub, label, data }) {
    const recipient = await subtle.importKey('raw', bytes(pub), ecdh, false, []);
    const eph = await subtle.generateKey(ecdh, true, ['deriveBits']);
    const ephPub = new Uint8Array(await subtle.exportKey('raw', eph.publicKey));
    const nonce = webcrypto.getRandomValues(new Uint8Array(12));
    const key = await boxKey(eph.privateKey, recipient, label);
    const sealed = new Uint8Array(await subtle.encrypt({ name: 'AES-GCM', iv: nonce, tagLength: 128 }, key, bytes(data)));
    return { box: b64(Buffer.concat([ephPub, nonce, sealed])) };
  },
  async open({ jwk, label, box }) {
    const raw = bytes(box);
    const privateKey = await subtle.importKey('jwk', jwk, ecdh, false, ['deriveBits']);
    const eph = await subtle.importKey('raw', raw.subarray(0, 65), ecdh, false, []);
    const key = await boxKey(privateKey, eph, label);
    const data = await subtle.decrypt({ name: 'AES-GCM', iv: raw.subarray(65, 77), tagLength: 128 }, key, raw.subarray(77));
    return { data: b64(new Uint8Array(data)) };
  },
  // node:crypto, with the one-time key and the nonce given.
  async sealFixed({ pub, label, data, ephemeral, nonce }) {
    const eph = createECDH('prime256v1');
    eph.setPrivateKey(Buffer.from(ephemeral, 'hex'));
    const shared = eph.computeSecret(bytes(pub));
    const key = Buffer.from(hkdfSync('sha256', shared, Buffer.alloc(0), Buffer.from(label), 32));
    const cipher = createCipheriv('aes-256-gcm', key, Buffer.from(nonce, 'hex'));
    const sealed = Buffer.concat([cipher.update(bytes(data)), cipher.final(), cipher.getAuthTag()]);
    const box = Buffer.concat([eph.getPublicKey(null, 'uncompressed'), Buffer.from(nonce, 'hex'), sealed]);
    return { box: b64(box), shared: shared.toString('hex'), key: key.toString('hex'), pub: b64(eph.getPublicKey()) };
  },
  async shared({ d, pub }) {
    const mine = createECDH('prime256v1');
    mine.setPrivateKey(Buffer.from(d, 'hex'));
    return { shared: mine.computeSecret(bytes(pub)).toString('hex') };
  },
  // A JWK as a browser reads it: WebCrypto checks that x and y belong to d.
  async importJwk({ jwk }) {
    const key = await subtle.importKey('jwk', JSON.parse(jwk), ecdh, true, ['deriveBits']);
    const back = await subtle.exportKey('jwk', key);
    const pub = Buffer.concat([Buffer.from([4]), Buffer.from(back.x, 'base64url'), Buffer.from(back.y, 'base64url')]);
    return { pub: b64(pub), d: Buffer.from(back.d, 'base64url').toString('hex') };
  },
  async code({ pub }) {
    const digest = createHash('sha256').update(bytes(pub)).digest();
    return { code: [...digest.subarray(0, 10)].map((b) => symbols[b % 31]).join('') };
  },
  async hkdf({ ikm, salt, info, length }) {
    return { okm: Buffer.from(hkdfSync('sha256', Buffer.from(ikm, 'hex'), Buffer.from(salt, 'hex'),
      Buffer.from(info, 'hex'), length)).toString('hex') };
  },
};

let input = '';
for await (const chunk of process.stdin) input += chunk;
const answers = [];
for (const command of JSON.parse(input)) {
  try {
    answers.push(await commands[command.op](command));
  } catch (error) {
    answers.push({ error: error.name || String(error) });
  }
}
process.stdout.write(JSON.stringify(answers));
