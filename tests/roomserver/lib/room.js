// Rooms, participants and tracks: who is in a room, what each publishes and
// receives, and the signalling that keeps the client core's picture of the
// room in step. Audio goes from each published track to the sources of its
// subscribers (decoded and re-encoded, 10 ms at a time); data packets go
// from their sender to the others over the subscriber connections.

import crypto from 'node:crypto';

import * as lk from '@livekit/protocol';
import wrtc from '@roamhq/wrtc';

import { frameSamples, level, monoFrame, sampleRate } from './audio.js';
import { Publisher, Subscriber, candidateJson, parseCandidate } from './peer.js';

const { RTCAudioSink, RTCAudioSource } = wrtc.nonstandard;
const { MediaStream } = wrtc;

export const pingInterval = 5;
export const pingTimeout = 15;
// How long a participant whose signalling dropped may come back with a resume.
const resumeGraceMs = 8000;

function id(prefix) {
  return prefix + crypto.randomBytes(6).toString('base64url');
}

function nowSeconds() {
  return BigInt(Math.floor(Date.now() / 1000));
}

// One published audio track. Its frames reach every listener: the sources
// of its subscribers, the translator's ear and the counters tests read.
export class Track {
  constructor(owner, { cid = '', name = '', source = lk.TrackSource.MICROPHONE, muted = false }) {
    this.sid = id('TR_');
    this.owner = owner;
    this.cid = cid;
    this.name = name;
    this.source = source;
    this.muted = muted;
    this.listeners = new Set();
    this.frames = 0;
    this.loudest = 0;
    this.sink = null;
    this.rtcTrack = null;
  }

  info() {
    return new lk.TrackInfo({
      sid: this.sid,
      type: lk.TrackType.AUDIO,
      name: this.name,
      muted: this.muted,
      source: this.source,
      mimeType: 'audio/opus',
      mid: '',
      stream: 'camera',
    });
  }

  feed(frame) {
    ++this.frames;
    this.loudest = Math.max(this.loudest, level(frame));
    for (const listener of this.listeners) listener(frame);
  }

  attach(rtcTrack) {
    this.rtcTrack = rtcTrack;
    this.sink = new RTCAudioSink(rtcTrack);
    this.sink.ondata = (data) => {
      const frame = monoFrame(data);
      if (frame) this.feed(frame);
    };
  }

  close() {
    this.sink?.stop();
    this.sink = null;
    this.listeners.clear();
  }
}

// What every participant is: an identity in a room, with tracks.
class Member {
  constructor(room, { identity, name = '', metadata = '', kind = lk.ParticipantInfo_Kind.STANDARD }) {
    this.room = room;
    this.sid = id('PA_');
    this.identity = identity;
    this.name = name;
    this.metadata = metadata;
    this.kind = kind;
    this.joinedAt = nowSeconds();
    this.version = 1;
    this.tracks = new Map(); // by sid
    this.state = lk.ParticipantInfo_State.JOINED;
    this.gone = false;
  }

  get human() {
    return !this.identity.startsWith('kirun-');
  }

  get lang() {
    try {
      const value = JSON.parse(this.metadata || '{}').lang;
      return typeof value === 'string' ? value : '';
    } catch {
      return '';
    }
  }

  info() {
    return new lk.ParticipantInfo({
      sid: this.sid,
      identity: this.identity,
      name: this.name,
      metadata: this.metadata,
      state: this.state,
      tracks: [...this.tracks.values()].map((track) => track.info()),
      joinedAt: this.joinedAt,
      version: this.version,
      kind: this.kind,
      isPublisher: this.tracks.size > 0,
      permission: new lk.ParticipantPermission({ canSubscribe: true, canPublish: true, canPublishData: true }),
    });
  }

  changed() {
    ++this.version;
    this.room.announce(this);
  }

  // Frames, data and updates for this participant; a stand-in needs none.
  receiveData() {}
  update() {}
  subscribe() {}
}

// A participant of the server's own making (the stand-in translator and
// partner): no peer connection, its audio made here.
export class VirtualMember extends Member {
  constructor(room, options) {
    super(room, options);
    this.state = lk.ParticipantInfo_State.ACTIVE;
  }

  publish(name, source = lk.TrackSource.MICROPHONE) {
    const track = new Track(this, { name, source });
    this.tracks.set(track.sid, track);
    this.changed();
    return track;
  }
}

// A client core on the other end of a signalling WebSocket.
export class Client extends Member {
  constructor(room, claims, socket, log) {
    super(room, {
      identity: claims.sub,
      name: claims.name ?? '',
      metadata: claims.metadata ?? '',
    });
    this.claims = claims;
    this.log = (text) => log(`${room.name}/${this.identity}: ${text}`);
    this.subscriptions = new Map(); // track sid -> { source, sender, listener }
    this.outbox = []; // data packets waiting for the subscriber channel
    this.decoys = new Map(); // track sid -> the sender of a refused subscription
    // Subscriptions still to refuse: a test's wish, in its token or later.
    this.refusals = Number(claims.kirun?.refuse_subscriptions ?? 0) || 0;
    this.socket = null;
    this.graceTimer = null;
    this.publisher = new Publisher(
      (candidate) => this.trickle(candidate, lk.SignalTarget.PUBLISHER),
      (rtcTrack, transceiver) => this.trackArrived(rtcTrack, transceiver),
      this.log,
    );
    this.publisher.onDataChannel = (channel) => {
      channel.binaryType = 'arraybuffer';
      channel.onmessage = (event) => this.dataFromClient(event.data);
    };
    this.subscriber = new Subscriber(
      (candidate) => this.trickle(candidate, lk.SignalTarget.SUBSCRIBER),
      (sdp) => this.send('offer', new lk.SessionDescription({ type: 'offer', sdp })),
      this.log,
    );
    this.subscriber.reliable.onopen = () => this.flushData();
    this.attach(socket);
  }

  attach(socket) {
    clearTimeout(this.graceTimer);
    this.socket = socket;
    socket.on('message', (bytes, isBinary) => {
      if (!isBinary) return;
      let request;
      try {
        request = lk.SignalRequest.fromBinary(new Uint8Array(bytes));
      } catch (error) {
        this.log(`unreadable signal: ${error.message}`);
        return;
      }
      this.onSignal(request.message).catch((error) => this.log(`${request.message.case} failed: ${error.message}`));
    });
    socket.on('close', () => {
      if (this.socket !== socket || this.gone) return;
      this.socket = null;
      // The client may resume; after a while the seat is given up.
      this.graceTimer = setTimeout(() => this.room.remove(this, 'signal lost'), resumeGraceMs);
    });
  }

  send(kind, value) {
    if (!this.socket || this.socket.readyState !== 1) return;
    this.socket.send(new lk.SignalResponse({ message: { case: kind, value } }).toBinary());
  }

  joinResponse() {
    return new lk.JoinResponse({
      room: this.room.info(),
      participant: this.info(),
      otherParticipants: this.room.others(this).map((member) => member.info()),
      serverVersion: '1.9.0',
      iceServers: [],
      subscriberPrimary: true,
      pingTimeout,
      pingInterval,
      serverInfo: new lk.ServerInfo({ edition: lk.ServerInfo_Edition.Standard, version: '1.9.0', protocol: 16, nodeId: 'kirun-roomserver' }),
      clientConfiguration: new lk.ClientConfiguration({}),
    });
  }

  start() {
    this.send('join', this.joinResponse());
    this.subscriber.negotiate();
  }

  resume(socket) {
    this.attach(socket);
    this.send('reconnect', new lk.ReconnectResponse({ iceServers: [], clientConfiguration: new lk.ClientConfiguration({}) }));
    this.update(this.room.others(this));
  }

  trickle(candidate, target) {
    this.send('trickle', new lk.TrickleRequest({ candidateInit: candidateJson(candidate), target }));
  }

  update(members) {
    if (members.length) this.send('update', new lk.ParticipantUpdate({ participants: members.map((member) => member.info()) }));
  }

  async onSignal(message) {
    switch (message.case) {
      case 'offer':
        this.send('answer', new lk.SessionDescription({ type: 'answer', sdp: await this.publisher.answer(message.value.sdp) }));
        this.unpublishStopped();
        break;
      case 'answer':
        this.subscriber.takeAnswer(message.value.sdp);
        break;
      case 'trickle': {
        const candidate = parseCandidate(message.value.candidateInit);
        const transport = message.value.target === lk.SignalTarget.SUBSCRIBER ? this.subscriber : this.publisher;
        await transport.addCandidate(candidate);
        break;
      }
      case 'addTrack':
        this.addTrack(message.value);
        break;
      case 'mute':
        this.mute(message.value.sid, message.value.muted);
        break;
      case 'subscription':
        this.changeSubscriptions(message.value);
        break;
      case 'leave':
        this.room.remove(this, 'left');
        break;
      case 'updateMetadata':
        if (message.value.metadata) this.metadata = message.value.metadata;
        if (message.value.name) this.name = message.value.name;
        this.changed();
        this.update([this]);
        break;
      case 'pingReq':
        this.send('pongResp', new lk.Pong({ lastPingTimestamp: message.value.timestamp, timestamp: BigInt(Date.now()) }));
        break;
      case 'ping':
        this.send('pong', BigInt(Date.now()));
        break;
      default:
        break; // track settings, sync state and the like change nothing here
    }
  }

  addTrack(request) {
    if (request.type !== lk.TrackType.AUDIO) {
      this.log('only audio is carried');
      return;
    }
    const track = new Track(this, { cid: request.cid, name: request.name, source: request.source, muted: request.muted });
    this.tracks.set(track.sid, track);
    // The answer, with the cid the client asked with; only then does it offer.
    this.send('trackPublished', new lk.TrackPublishedResponse({ cid: request.cid, track: track.info() }));
    this.changed();
  }

  trackArrived(rtcTrack, transceiver) {
    if (rtcTrack.kind !== 'audio') return;
    const waiting = [...this.tracks.values()].filter((track) => !track.rtcTrack);
    const track = waiting.find((candidate) => candidate.cid === rtcTrack.id) ?? waiting[0];
    if (!track) {
      this.log(`a track nobody announced: ${rtcTrack.id}`);
      return;
    }
    track.transceiver = transceiver;
    track.attach(rtcTrack);
    this.room.trackLive(track);
  }

  // A track the client no longer sends (its offer made it inactive) is unpublished.
  unpublishStopped() {
    for (const track of [...this.tracks.values()]) {
      const direction = track.transceiver?.currentDirection;
      if (!track.transceiver || (direction !== 'inactive' && direction !== 'stopped')) continue;
      this.tracks.delete(track.sid);
      track.close();
      for (const other of this.room.clients()) other.trackGone(track.sid);
      this.send('trackUnpublished', new lk.TrackUnpublishedResponse({ trackSid: track.sid }));
      this.changed();
    }
  }

  mute(sid, muted) {
    const track = this.tracks.get(sid);
    if (!track || track.muted === muted) return;
    track.muted = muted;
    this.changed();
  }

  changeSubscriptions(request) {
    const sids = new Set(request.trackSids);
    for (const group of request.participantTracks) for (const sid of group.trackSids) sids.add(sid);
    for (const sid of sids) {
      if (request.subscribe) this.subscribe(sid);
      else this.unsubscribe(sid);
    }
  }

  subscribe(sid) {
    if (this.subscriptions.has(sid)) return;
    const track = this.room.track(sid);
    if (!track || track.owner === this) {
      this.send('subscriptionResponse', new lk.SubscriptionResponse({ trackSid: sid, err: lk.SubscriptionError.SE_TRACK_NOTFOUND }));
      return;
    }
    const decoy = this.decoys.get(sid);
    if (decoy) {
      this.decoys.delete(sid);
      this.subscriber.pc.removeTrack(decoy.sender);
      decoy.outgoing.stop();
    }
    const source = new RTCAudioSource();
    const outgoing = source.createTrack();
    // The client core takes the publisher and the track from the stream id.
    // A refused subscription (a test's wish) names a publisher that does not
    // have the track: the client core gives up on it after a while and
    // reports the subscription failed, as when a track comes before its
    // publication.
    const refused = this.refusals > 0;
    const publisher = refused ? this.room.others(track.owner).find((member) => member !== this) ?? track.owner : track.owner;
    const stream = new MediaStream({ id: `${publisher.sid}|${track.sid}` });
    const sender = this.subscriber.pc.addTrack(outgoing, stream);
    if (refused) {
      --this.refusals;
      this.log(`subscription to ${sid} refused on purpose`);
      this.decoys.set(sid, { sender, outgoing });
      this.subscriber.negotiate();
      return;
    }
    const listener = (frame) => source.onData({ samples: frame, sampleRate, bitsPerSample: 16, channelCount: 1, numberOfFrames: frameSamples });
    track.listeners.add(listener);
    this.subscriptions.set(sid, { source, outgoing, sender, listener, track });
    this.subscriber.negotiate();
  }

  unsubscribe(sid) {
    const subscription = this.subscriptions.get(sid);
    if (!subscription) return;
    this.subscriptions.delete(sid);
    subscription.track.listeners.delete(subscription.listener);
    try {
      this.subscriber.pc.removeTrack(subscription.sender);
    } catch (error) {
      this.log(`removing a sent track failed: ${error.message}`);
    }
    subscription.outgoing.stop();
    if (!this.gone) this.subscriber.negotiate();
  }

  // A track that went away is no longer sent to anyone.
  trackGone(sid) {
    this.unsubscribe(sid);
  }

  dataFromClient(bytes) {
    let packet;
    try {
      packet = lk.DataPacket.fromBinary(new Uint8Array(bytes));
    } catch {
      return;
    }
    if (packet.value.case !== 'user') return;
    // The sender is who the server knows, whatever the packet claims.
    this.room.sendData(this, packet.value.value.payload, packet.value.value.topic ?? '', packet.destinationIdentities);
  }

  receiveData(packet) {
    this.outbox.push(packet.toBinary());
    this.flushData();
  }

  flushData() {
    const channel = this.subscriber.reliable;
    if (channel.readyState !== 'open') return;
    for (const bytes of this.outbox.splice(0)) channel.send(bytes);
  }

  // Ends this participant's seat: the server asks it to go, then closes.
  dismiss(reason) {
    this.send('leave', new lk.LeaveRequest({ canReconnect: false, reason, action: lk.LeaveRequest_Action.DISCONNECT }));
    setTimeout(() => this.socket?.close(), 200);
  }

  close() {
    clearTimeout(this.graceTimer);
    for (const decoy of this.decoys.values()) decoy.outgoing.stop();
    this.decoys.clear();
    for (const sid of [...this.subscriptions.keys()]) this.unsubscribe(sid);
    for (const track of this.tracks.values()) track.close();
    this.publisher.close();
    this.subscriber.close();
    this.socket?.close();
  }

  stats() {
    return {
      identity: this.identity,
      sid: this.sid,
      connected: this.publisher.connected || this.subscriber.connected,
      subscriberConnected: this.subscriber.connected,
      publisherConnected: this.publisher.connected,
      tracks: [...this.tracks.values()].map((track) => ({ sid: track.sid, name: track.name, muted: track.muted, frames: track.frames, loudest: track.loudest })),
      subscriptions: [...this.subscriptions.values()].map(({ track }) => ({ sid: track.sid, name: track.name, from: track.owner.identity })),
      queuedData: this.outbox.length,
    };
  }
}

export class Room {
  constructor(name, log, onEmpty) {
    this.name = name;
    this.sid = id('RM_');
    this.log = log;
    this.onEmpty = onEmpty;
    this.members = new Map(); // by identity
    this.createdAt = nowSeconds();
    this.observers = []; // the stand-ins: joined(member), left(member), trackLive(track)
    this.ended = false;
  }

  info() {
    return new lk.Room({
      sid: this.sid,
      name: this.name,
      emptyTimeout: 300,
      creationTime: this.createdAt,
      numParticipants: this.members.size,
      maxParticipants: 0,
    });
  }

  others(member) {
    return [...this.members.values()].filter((other) => other !== member);
  }

  clients() {
    return [...this.members.values()].filter((member) => member instanceof Client);
  }

  track(sid) {
    for (const member of this.members.values()) {
      const track = member.tracks.get(sid);
      if (track) return track;
    }
    return null;
  }

  add(member) {
    const previous = this.members.get(member.identity);
    if (previous) {
      // One seat per identity: the newer connection takes it.
      if (previous instanceof Client) previous.dismiss(lk.DisconnectReason.DUPLICATE_IDENTITY);
      this.remove(previous, 'replaced', { quiet: true });
    }
    this.members.set(member.identity, member);
    if (member instanceof Client) member.start();
    this.announce(member);
    for (const observer of this.observers) observer.joined?.(member);
  }

  // Tells everyone else what changed about a member.
  announce(member) {
    for (const other of this.clients()) if (other !== member) other.update([member]);
  }

  trackLive(track) {
    for (const observer of this.observers) observer.trackLive?.(track);
  }

  remove(member, why, { quiet = false } = {}) {
    if (member.gone || this.members.get(member.identity) !== member) return;
    member.gone = true;
    this.members.delete(member.identity);
    this.log(`${this.name}/${member.identity} ${why}`);
    for (const track of member.tracks.values()) for (const other of this.clients()) other.trackGone(track.sid);
    member.close?.();
    member.state = lk.ParticipantInfo_State.DISCONNECTED;
    ++member.version;
    if (!quiet) this.announce(member);
    for (const observer of this.observers) observer.left?.(member);
    if (![...this.members.values()].some((other) => other instanceof Client)) this.close();
  }

  // A data packet from `from` (a member, or the service itself when null).
  sendData(from, payload, topic, to = []) {
    const identity = from?.identity ?? '';
    const packet = new lk.DataPacket({
      kind: lk.DataPacket_Kind.RELIABLE,
      participantIdentity: identity,
      destinationIdentities: to,
      value: { case: 'user', value: new lk.UserPacket({ participantIdentity: identity, payload, topic, destinationIdentities: to }) },
    });
    for (const member of this.members.values()) {
      if (member === from || (to.length && !to.includes(member.identity))) continue;
      member.receiveData(packet);
    }
  }

  // The service ends the call: everyone hears "call_ended", then is sent away.
  end() {
    if (this.ended) return;
    this.ended = true;
    const translator = this.members.get('kirun-translator') ?? null;
    this.sendData(translator, new TextEncoder().encode(JSON.stringify({ type: 'call_ended' })), 'kirun');
    setTimeout(() => {
      for (const client of this.clients()) client.dismiss(lk.DisconnectReason.ROOM_DELETED);
      setTimeout(() => this.close(), 400);
    }, 300);
  }

  close() {
    for (const member of [...this.members.values()]) {
      member.gone = true;
      member.close?.();
    }
    this.members.clear();
    for (const observer of this.observers) observer.closed?.();
    this.observers = [];
    this.onEmpty(this);
  }

  stats() {
    return {
      name: this.name,
      sid: this.sid,
      ended: this.ended,
      participants: [...this.members.values()].map((member) =>
        member instanceof Client
          ? member.stats()
          : { identity: member.identity, sid: member.sid, tracks: [...member.tracks.values()].map((track) => ({ sid: track.sid, name: track.name, frames: track.frames, loudest: track.loudest, spokeAt: track.spokeAt ?? 0 })) },
      ),
    };
  }
}
