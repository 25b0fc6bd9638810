// The stand-in translator and partner of a room.
//
// The translator (identity "kirun-translator") listens to every speaker,
// finds each utterance by its energy, and for it sends the call messages the
// app reads (the speaker's words and their translation for each listener,
// piece by piece) and speaks the translation to that listener alone, on a
// track named "tr|<speaker>|<listener>". There is no recognition: the n-th
// utterance of a speaker means the n-th phrase of the table.
//
// The partner joins a moment after the first person whose token names one
// (a seeded person with a language and a voice), says a phrase, and answers
// each translated utterance with the next.

import * as lk from '@livekit/protocol';

import { FrameClock, frameSamples, level } from './audio.js';
import { VirtualMember } from './room.js';
import { phrase, pieces, speak } from './voice.js';

export const translatorIdentity = 'kirun-translator';

const speechLevel = 0.02; // RMS of a frame that carries voice
const speechStartFrames = 3; // 30 ms of voice starts an utterance
const silenceEndFrames = 60; // 600 ms of quiet ends it
const shortestUtteranceFrames = 25; // shorter bursts are noise

function messageBytes(message) {
  return new TextEncoder().encode(JSON.stringify(message));
}

const silence = new Int16Array(frameSamples);

// Plays queued PCM on a track, 10 ms at a time, and says when it is done.
class Mouth {
  constructor(track) {
    this.track = track;
    this.queue = [];
  }

  say(samples) {
    return new Promise((resolve) => this.queue.push({ samples, at: 0, resolve }));
  }

  get busy() {
    return this.queue.length > 0;
  }

  // Silence between phrases, as a microphone gives: an utterance ends by it.
  tick() {
    const current = this.queue[0];
    if (!current) {
      this.track.feed(silence);
      return;
    }
    // When each phrase began, for the benchmarks' timelines.
    if (current.at === 0) this.track.spokeAt = Date.now();
    const frame = new Int16Array(frameSamples);
    frame.set(current.samples.subarray(current.at, current.at + frameSamples));
    current.at += frameSamples;
    this.track.feed(frame);
    if (current.at >= current.samples.length) {
      this.queue.shift();
      current.resolve();
    }
  }
}

// Finds utterances in a stream of frames by their energy.
class Ear {
  constructor(onUtterance) {
    this.onUtterance = onUtterance;
    this.loud = 0;
    this.quiet = 0;
    this.length = 0;
    this.speaking = false;
  }

  hear(frame) {
    const voiced = level(frame) >= speechLevel;
    if (!this.speaking) {
      this.loud = voiced ? this.loud + 1 : 0;
      if (this.loud >= speechStartFrames) {
        this.speaking = true;
        this.length = this.loud;
        this.quiet = 0;
      }
      return;
    }
    ++this.length;
    this.quiet = voiced ? 0 : this.quiet + 1;
    if (this.quiet < silenceEndFrames) return;
    this.speaking = false;
    this.loud = 0;
    if (this.length - this.quiet >= shortestUtteranceFrames) this.onUtterance();
  }
}

export class StandIns {
  constructor(room, log) {
    this.room = room;
    this.log = log;
    this.translator = null;
    this.partner = null;
    this.partnerTimer = null;
    this.idleTimer = null;
    this.mouths = new Map(); // track sid -> Mouth
    this.ears = new Map(); // track sid -> listener
    this.said = new Map(); // speaker identity -> utterances so far
    this.clock = new FrameClock(() => {
      for (const mouth of this.mouths.values()) mouth.tick();
    });
    this.clock.start();
    room.observers.push(this);
  }

  // --- the room's news

  joined(member) {
    if (!member.human) return;
    this.ensureTranslator();
    this.translatorTrackFor(member);
    for (const track of member.tracks.values()) if (track.rtcTrack || track.owner === this.partner) this.listenTo(track);
    const wanted = member.claims?.kirun?.partner;
    if (wanted && !this.partner && !this.partnerTimer && wanted.identity && !this.room.members.has(wanted.identity)) {
      const delay = Number.isFinite(wanted.delay_ms) ? wanted.delay_ms : 1500;
      this.partnerTimer = setTimeout(() => this.partnerJoins(wanted), delay);
    }
  }

  left(member) {
    for (const track of member.tracks.values()) {
      this.ears.delete(track.sid);
      this.mouths.delete(track.sid);
    }
    if (!this.translator) return;
    for (const track of [...this.translator.tracks.values()]) {
      if (track.listenerIdentity === member.identity) {
        this.translator.tracks.delete(track.sid);
        this.mouths.delete(track.sid);
        for (const client of this.room.clients()) client.trackGone(track.sid);
        this.translator.changed();
      }
    }
  }

  trackLive(track) {
    if (track.owner.human) this.listenTo(track);
  }

  closed() {
    this.clock.stop();
    clearTimeout(this.partnerTimer);
    clearTimeout(this.idleTimer);
  }

  // --- the translator

  ensureTranslator() {
    if (this.translator && !this.translator.gone) return;
    this.translator = new VirtualMember(this.room, {
      identity: translatorIdentity,
      name: 'KIRUN',
      metadata: '',
      kind: lk.ParticipantInfo_Kind.AGENT,
    });
    this.room.add(this.translator);
  }

  translatorTrackFor(listener) {
    for (const track of this.translator.tracks.values()) if (track.listenerIdentity === listener.identity) return track;
    const track = this.translator.publish(`tr|${listener.lang || 'x'}|${listener.identity}`);
    track.listenerIdentity = listener.identity;
    this.mouths.set(track.sid, new Mouth(track));
    return track;
  }

  listenTo(track) {
    if (this.ears.has(track.sid)) return;
    const ear = new Ear(() => this.translate(track.owner));
    const listener = (frame) => ear.hear(frame);
    this.ears.set(track.sid, listener);
    track.listeners.add(listener);
  }

  send(message) {
    this.room.sendData(this.translator, messageBytes(message), 'kirun');
  }

  async sendPieces(text, message, spanMs) {
    const parts = pieces(text);
    const gap = parts.length > 1 ? spanMs / parts.length : 0;
    for (const delta of parts) {
      if (this.room.ended || !this.translator || this.translator.gone) return;
      this.send({ ...message, delta });
      if (gap) await new Promise((resolve) => setTimeout(resolve, gap));
    }
  }

  // One utterance of `speaker`: its words and, for each listener of another
  // language, the translation in text and voice.
  async translate(speaker) {
    if (speaker.gone || this.room.ended) return;
    const index = this.said.get(speaker.identity) ?? 0;
    this.said.set(speaker.identity, index + 1);
    const gender = speaker.claims?.kirun?.gender ?? speaker.gender ?? 'f';
    const listeners = this.room.others(speaker).filter((member) => member.human);
    const original = phrase(speaker.lang, index);
    this.log(`${this.room.name}: ${speaker.identity} said phrase ${index}`);
    const work = listeners.map(async (listener) => {
      const base = { type: 'transcript', speaker: speaker.identity, speaker_name: speaker.name, listener: listener.identity };
      await this.sendPieces(original, { ...base, kind: 'original' }, 300);
      if (listener.lang && listener.lang === speaker.lang) return;
      const translation = phrase(listener.lang, index);
      const voice = await speak(listener.lang || 'en', translation, gender).catch((error) => {
        this.log(error.message);
        return null;
      });
      const track = this.translatorTrackFor(listener);
      const mouth = this.mouths.get(track.sid);
      if (!voice || !mouth) return;
      const spoken = mouth.say(voice);
      await this.sendPieces(translation, { ...base, kind: 'translation' }, (voice.length / 48000) * 1000 * 0.8);
      await spoken;
      if (listener === this.partner) this.partnerHeard();
    });
    await Promise.all(work);
  }

  // --- the partner

  partnerJoins(wanted) {
    this.partnerTimer = null;
    if (this.room.ended || this.room.members.has(wanted.identity)) return;
    const metadata = JSON.stringify({ lang: wanted.lang ?? 'fr', ...(wanted.user ? { user: wanted.user } : {}), keep: wanted.keep ?? true });
    this.partner = new VirtualMember(this.room, { identity: wanted.identity, name: wanted.name ?? '', metadata });
    this.partner.gender = wanted.gender ?? 'f';
    this.partner.said = 0;
    this.room.add(this.partner);
    const track = this.partner.publish('microphone');
    this.mouths.set(track.sid, new Mouth(track));
    this.listenTo(track);
    this.partnerTrack = track;
    this.idleTimer = setTimeout(() => this.partnerSpeaks(), wanted.first_ms ?? 2000);
  }

  async partnerSpeaks() {
    clearTimeout(this.idleTimer);
    const partner = this.partner;
    if (!partner || partner.gone || this.room.ended) return;
    const mouth = this.mouths.get(this.partnerTrack.sid);
    // One phrase at a time, and not over a translation still being spoken:
    // a person lets the other hear the end first.
    const translating = [...this.translator.tracks.values()].some((track) => this.mouths.get(track.sid)?.busy);
    if (mouth.busy || translating || Date.now() - (this.partnerDoneAt ?? 0) < 3000) {
      this.idleTimer = setTimeout(() => this.partnerSpeaks(), 1000);
      return;
    }
    const text = phrase(partner.lang, partner.said++);
    const voice = await speak(partner.lang, text, partner.gender).catch((error) => {
      this.log(error.message);
      return null;
    });
    if (voice) await mouth.say(voice);
    this.partnerDoneAt = Date.now();
    // Quiet for a while: the partner goes on by itself.
    this.idleTimer = setTimeout(() => this.partnerSpeaks(), 12000);
  }

  // The partner heard a translation: it answers a moment later.
  partnerHeard() {
    clearTimeout(this.idleTimer);
    this.idleTimer = setTimeout(() => this.partnerSpeaks(), 1200);
  }
}
