// Access tokens as a LiveKit server reads them: an HS256 JWT issued under the
// API key and signed with its secret, the identity in `sub`, the room grant
// in `video`. The key and secret are test fixtures, never real credentials.

import { TokenVerifier } from 'livekit-server-sdk';

export const fixtureKey = process.env.KIRUN_ROOM_API_KEY || 'kirun-standin';
export const fixtureSecret = process.env.KIRUN_ROOM_API_SECRET || 'kirun-standin-room-secret-for-tests-only';

export class TokenError extends Error {}

const verifier = new TokenVerifier(fixtureKey, fixtureSecret);

// The claims of a token that may join a room, or a TokenError saying why not.
export async function joinClaims(token) {
  if (!token) throw new TokenError('no access token');
  let claims;
  try {
    claims = await verifier.verify(token, 0);
  } catch (error) {
    const code = error?.code ?? '';
    if (code === 'ERR_JWT_EXPIRED') throw new TokenError('invalid token: token is expired');
    if (code === 'ERR_JWS_SIGNATURE_VERIFICATION_FAILED') throw new TokenError('invalid token: signature is invalid');
    throw new TokenError(`invalid token: ${error?.message ?? 'unreadable'}`);
  }
  const video = claims.video ?? {};
  if (!video.roomJoin || !video.room) throw new TokenError('permissions denied: no grant to join a room');
  if (!claims.sub) throw new TokenError('invalid token: no identity');
  return claims;
}

// The claims of a token that may administer rooms (the service's calls).
export async function adminClaims(token) {
  const claims = await verifier.verify(token ?? '', 0).catch(() => null);
  if (!claims?.video?.roomAdmin) throw new TokenError('permissions denied: no room administration grant');
  return claims;
}

export function bearer(header) {
  const match = /^Bearer\s+(.+)$/i.exec(header ?? '');
  return match ? match[1].trim() : '';
}
