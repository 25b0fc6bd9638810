// The two peer connections of one participant, as the client core expects
// them: the publisher (the client offers, we answer) and the subscriber (we
// offer, with the `_reliable` and `_lossy` data channels, the client answers).

import wrtc from '@roamhq/wrtc';

const { RTCPeerConnection } = wrtc;

// ICE candidates go as JSON with exactly these three members; the client core
// refuses any other shape.
export function candidateJson(candidate) {
  return JSON.stringify({ candidate: candidate.candidate, sdpMid: candidate.sdpMid, sdpMLineIndex: candidate.sdpMLineIndex });
}

export function parseCandidate(text) {
  const value = JSON.parse(text);
  if (typeof value?.candidate !== 'string') throw new Error('ICE candidate without a candidate line');
  return { candidate: value.candidate, sdpMid: value.sdpMid ?? null, sdpMLineIndex: value.sdpMLineIndex ?? null };
}

class Transport {
  constructor(onCandidate, log) {
    this.pc = new RTCPeerConnection({ iceServers: [] });
    this.log = log;
    this.early = []; // candidates that came before the remote description
    this.pc.onicecandidate = (event) => {
      if (event.candidate && event.candidate.candidate) onCandidate(event.candidate);
    };
  }

  async addCandidate(candidate) {
    if (!this.pc.remoteDescription) {
      this.early.push(candidate);
      return;
    }
    await this.pc.addIceCandidate(candidate).catch((error) => this.log(`ICE candidate refused: ${error.message}`));
  }

  async flushCandidates() {
    const early = this.early.splice(0);
    for (const candidate of early) await this.addCandidate(candidate);
  }

  get connected() {
    return this.pc.connectionState === 'connected';
  }

  close() {
    try {
      this.pc.close();
    } catch {
      // already closed
    }
  }
}

export class Publisher extends Transport {
  constructor(onCandidate, onTrack, log) {
    super(onCandidate, log);
    this.pc.ontrack = (event) => onTrack(event.track, event.transceiver);
    this.pc.ondatachannel = (event) => this.onDataChannel?.(event.channel);
  }

  async answer(offer) {
    await this.pc.setRemoteDescription({ type: 'offer', sdp: offer });
    await this.flushCandidates();
    const answer = await this.pc.createAnswer();
    await this.pc.setLocalDescription(answer);
    return this.pc.localDescription.sdp;
  }
}

export class Subscriber extends Transport {
  constructor(onCandidate, sendOffer, log) {
    super(onCandidate, log);
    this.sendOffer = sendOffer;
    this.reliable = this.pc.createDataChannel('_reliable', { ordered: true });
    this.lossy = this.pc.createDataChannel('_lossy', { ordered: false, maxRetransmits: 0 });
    this.negotiating = false;
    this.again = false;
    this.answered = null;
    this.closed = false;
  }

  // Offers the current tracks; a change while an offer is out is offered next.
  async negotiate() {
    if (this.negotiating) {
      this.again = true;
      return;
    }
    this.negotiating = true;
    try {
      do {
        this.again = false;
        if (this.closed) return;
        const offer = await this.pc.createOffer();
        await this.pc.setLocalDescription(offer);
        const answered = new Promise((resolve, reject) => {
          const timer = setTimeout(() => reject(new Error('no answer to the subscriber offer')), 10000);
          this.answered = (sdp) => {
            clearTimeout(timer);
            resolve(sdp);
          };
        });
        this.sendOffer(this.pc.localDescription.sdp);
        const sdp = await answered;
        this.answered = null;
        if (this.closed) return;
        await this.pc.setRemoteDescription({ type: 'answer', sdp });
        await this.flushCandidates();
      } while (this.again);
    } catch (error) {
      this.log(`subscriber negotiation failed: ${error.message}`);
    } finally {
      this.negotiating = false;
    }
  }

  takeAnswer(sdp) {
    if (this.answered) this.answered(sdp);
    else this.log('an answer nobody asked for');
  }

  close() {
    this.closed = true;
    super.close();
  }
}
