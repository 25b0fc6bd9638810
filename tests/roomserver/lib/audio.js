// Sound as the room server moves it: 10 ms frames of 48 kHz mono 16-bit PCM,
// the size WebRTC's audio sources take and its sinks give.

export const sampleRate = 48000;
export const frameSamples = sampleRate / 100;

// One frame of a sink's data as mono 48 kHz, or null when it is of another shape.
export function monoFrame(data) {
  const { samples, sampleRate: rate, channelCount, numberOfFrames } = data;
  if (rate !== sampleRate || numberOfFrames !== frameSamples) return null;
  if (channelCount === 1) return Int16Array.from(samples);
  const mono = new Int16Array(frameSamples);
  for (let i = 0; i < frameSamples; ++i) {
    let sum = 0;
    for (let c = 0; c < channelCount; ++c) sum += samples[i * channelCount + c];
    mono[i] = Math.round(sum / channelCount);
  }
  return mono;
}

// Root mean square of a frame, 0..1.
export function level(frame) {
  let sum = 0;
  for (let i = 0; i < frame.length; ++i) sum += frame[i] * frame[i];
  return frame.length ? Math.sqrt(sum / frame.length) / 32768 : 0;
}

// Linear resampling of mono PCM to 48 kHz; good enough for a test voice.
export function resample(samples, rate) {
  if (rate === sampleRate) return samples;
  const length = Math.floor((samples.length * sampleRate) / rate);
  const out = new Int16Array(length);
  const step = rate / sampleRate;
  for (let i = 0; i < length; ++i) {
    const at = i * step;
    const left = Math.floor(at);
    const right = Math.min(left + 1, samples.length - 1);
    const t = at - left;
    out[i] = Math.round(samples[left] * (1 - t) + samples[right] * t);
  }
  return out;
}

// Mono 16-bit PCM of a RIFF WAVE file.
export function decodeWav(buffer) {
  if (buffer.toString('ascii', 0, 4) !== 'RIFF' || buffer.toString('ascii', 8, 12) !== 'WAVE')
    throw new Error('not a WAVE file');
  let offset = 12;
  let rate = 0;
  let channels = 1;
  let bits = 16;
  while (offset + 8 <= buffer.length) {
    const id = buffer.toString('ascii', offset, offset + 4);
    // espeak-ng writes 0x7fffffff as the data size when it streams.
    let size = buffer.readUInt32LE(offset + 4);
    const body = offset + 8;
    if (id === 'fmt ') {
      channels = buffer.readUInt16LE(body + 2);
      rate = buffer.readUInt32LE(body + 4);
      bits = buffer.readUInt16LE(body + 14);
    } else if (id === 'data') {
      size = Math.min(size, buffer.length - body);
      if (bits !== 16) throw new Error('only 16-bit WAVE files are read');
      const count = Math.floor(size / 2 / channels);
      const samples = new Int16Array(count);
      for (let i = 0; i < count; ++i) samples[i] = buffer.readInt16LE(body + i * 2 * channels);
      return { samples, rate };
    }
    offset = body + size + (size & 1);
  }
  throw new Error('WAVE file without data');
}

// Calls `tick` every 10 ms of wall time without drifting: a late timer
// catches up with the frames it owes, so a voice plays at its own speed.
export class FrameClock {
  constructor(tick) {
    this.tick = tick;
    this.timer = null;
  }

  start() {
    if (this.timer) return;
    const started = process.hrtime.bigint();
    let sent = 0n;
    this.timer = setInterval(() => {
      const owed = (process.hrtime.bigint() - started) / 10_000_000n;
      // After a long stall (a loaded machine) the frames are dropped, not rushed.
      if (owed - sent > 20n) sent = owed - 1n;
      while (sent < owed) {
        ++sent;
        this.tick();
      }
    }, 5);
  }

  stop() {
    clearInterval(this.timer);
    this.timer = null;
  }
}
