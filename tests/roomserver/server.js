#!/usr/bin/env node
// kirun-roomserver: a loopback media room server for KIRUN's tests and local
// runs. It speaks LiveKit's signalling (protobuf over a WebSocket on /rtc) to
// the real client core, carries audio and data between the participants of
// each room, and brings the stand-in translator and partner into each room.
// A test and demo fixture, not a product server.
//
//   node server.js [--port N] [--port-file FILE] [--quiet]
//
// Prints its address (ws://127.0.0.1:N) on the first line of standard output.
//
// Routes besides /rtc:
//   GET  /rtc/validate                         why a join would be refused
//   POST /twirp/livekit.RoomService/DeleteRoom the service ends a room ({"room"})
//   GET  /kirun/rooms/<room>                   what the server sees (tests)
//   POST /kirun/rooms/<room>/data              a data packet as a stand-in sends it (tests)
//   POST /kirun/rooms/<room>/refuse            refuse a participant's next subscriptions (tests)
// All but /rtc and /rtc/validate need a token with the room administration grant.

import fs from 'node:fs';
import http from 'node:http';

import * as lk from '@livekit/protocol';
import { WebSocketServer } from 'ws';

import { Client, Room } from './lib/room.js';
import { StandIns } from './lib/standins.js';
import { TokenError, adminClaims, bearer, joinClaims } from './lib/tokens.js';

const args = process.argv.slice(2);
function option(name, fallback) {
  const at = args.indexOf(name);
  return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
}
const port = Number(option('--port', '7880'));
const portFile = option('--port-file', '');
const quiet = args.includes('--quiet');

function log(text) {
  if (!quiet) process.stderr.write(`roomserver: ${text}\n`);
}

const rooms = new Map();

function roomNamed(name) {
  let room = rooms.get(name);
  if (!room) {
    room = new Room(name, log, (closed) => {
      if (rooms.get(closed.name) === closed) rooms.delete(closed.name);
    });
    new StandIns(room, log);
    rooms.set(name, room);
  }
  return room;
}

function reply(response, status, body) {
  const text = typeof body === 'string' ? body : JSON.stringify(body);
  response.writeHead(status, { 'Content-Type': typeof body === 'string' ? 'text/plain' : 'application/json', 'Content-Length': Buffer.byteLength(text) });
  response.end(text);
}

function readBody(request) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    request.on('data', (chunk) => {
      size += chunk.length;
      if (size > 1 << 20) {
        reject(new Error('body too large'));
        request.destroy();
        return;
      }
      chunks.push(chunk);
    });
    request.on('end', () => resolve(Buffer.concat(chunks)));
    request.on('error', reject);
  });
}

function tokenOf(request, url) {
  return bearer(request.headers.authorization) || url.searchParams.get('access_token') || '';
}

async function handle(request, response) {
  const url = new URL(request.url, 'http://localhost');
  const path = url.pathname;
  if (request.method === 'GET' && path === '/rtc/validate') {
    try {
      await joinClaims(tokenOf(request, url));
      reply(response, 200, 'success');
    } catch (error) {
      reply(response, 401, error instanceof TokenError ? error.message : 'invalid token');
    }
    return;
  }
  if (path.startsWith('/rtc')) {
    reply(response, 404, 'not found');
    return;
  }

  try {
    await adminClaims(bearer(request.headers.authorization));
  } catch (error) {
    reply(response, 401, error.message);
    return;
  }
  const body = request.method === 'POST' ? await readBody(request) : Buffer.alloc(0);
  const json = () => {
    try {
      return JSON.parse(body.toString('utf8') || '{}');
    } catch {
      return {};
    }
  };

  if (request.method === 'POST' && path === '/twirp/livekit.RoomService/DeleteRoom') {
    const room = rooms.get(String(json().room ?? ''));
    if (!room) return reply(response, 404, { code: 'not_found', msg: 'room not found' });
    room.end();
    return reply(response, 200, {});
  }
  const match = /^\/kirun\/rooms\/([^/]+)(\/[a-z]+)?$/.exec(path);
  if (!match) return reply(response, 404, { code: 'not_found', msg: 'no such route' });
  const room = rooms.get(decodeURIComponent(match[1]));
  if (request.method === 'GET' && !match[2]) return reply(response, 200, room ? room.stats() : { name: match[1], participants: [], gone: true });
  if (!room) return reply(response, 404, { code: 'not_found', msg: 'room not found' });
  const wish = json();
  if (request.method === 'POST' && match[2] === '/data') {
    const from = wish.from ? room.members.get(String(wish.from)) ?? null : null;
    room.sendData(from, Buffer.from(String(wish.payload ?? ''), 'base64'), String(wish.topic ?? ''), Array.isArray(wish.to) ? wish.to.map(String) : []);
    return reply(response, 200, {});
  }
  if (request.method === 'POST' && match[2] === '/refuse') {
    const client = room.members.get(String(wish.identity ?? ''));
    if (!client || !(client instanceof Client)) return reply(response, 404, { code: 'not_found', msg: 'no such participant' });
    client.refusals = Number(wish.times ?? 1);
    return reply(response, 200, {});
  }
  return reply(response, 404, { code: 'not_found', msg: 'no such route' });
}

const server = http.createServer((request, response) => {
  handle(request, response).catch((error) => {
    log(`request failed: ${error.message}`);
    if (!response.headersSent) reply(response, 500, 'internal error');
  });
});

const sockets = new WebSocketServer({ noServer: true, maxPayload: 1 << 20 });

server.on('upgrade', (request, socket, head) => {
  const url = new URL(request.url, 'http://localhost');
  const refuse = (status, text) => {
    socket.end(`HTTP/1.1 ${status} ${status === 401 ? 'Unauthorized' : 'Not Found'}\r\nContent-Type: text/plain\r\nContent-Length: ${Buffer.byteLength(text)}\r\nConnection: close\r\n\r\n${text}`);
  };
  // Only the two-connection signalling is spoken: the client falls back to it on a 404.
  if (url.pathname !== '/rtc') return refuse(404, 'not found');
  joinClaims(tokenOf(request, url)).then(
    (claims) => {
      sockets.handleUpgrade(request, socket, head, (ws) => join(ws, claims, url));
    },
    (error) => refuse(401, error instanceof TokenError ? error.message : 'invalid token'),
  );
});

function join(ws, claims, url) {
  const room = roomNamed(claims.video.room);
  if (room.ended) {
    ws.close(1000, 'room ended');
    return;
  }
  if (url.searchParams.get('reconnect') === '1') {
    const seat = room.members.get(claims.sub);
    if (seat instanceof Client && seat.sid === url.searchParams.get('sid') && !seat.gone) {
      seat.resume(ws);
      return;
    }
    // Nothing to resume (a new server, or the seat was given up): the client
    // joins afresh instead.
    const leave = new lk.LeaveRequest({ canReconnect: true, action: lk.LeaveRequest_Action.RECONNECT, reason: lk.DisconnectReason.STATE_MISMATCH });
    ws.send(new lk.SignalResponse({ message: { case: 'leave', value: leave } }).toBinary());
    setTimeout(() => ws.close(), 200);
    return;
  }
  room.add(new Client(room, claims, ws, log));
}

server.listen(port, '127.0.0.1', () => {
  const chosen = server.address().port;
  if (portFile) fs.writeFileSync(portFile, String(chosen));
  process.stdout.write(`ws://127.0.0.1:${chosen}\n`);
  log(`listening on 127.0.0.1:${chosen}`);
});

// The WebRTC library's threads keep the process alive: leave on a signal.
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => process.exit(0));
