// Spoken phrases for the stand-in partner and translator: the same few short
// sentences in each language the app offers, spoken by espeak-ng. There is no
// speech recognition here: the n-th thing someone says is taken to mean the
// n-th phrase of the table.

import { execFile } from 'node:child_process';

import { decodeWav, resample } from './audio.js';

export const phrases = {
  en: ['Hello, nice to meet you.', 'How is the weather where you are?', 'I am doing well, thank you.', 'Shall we talk again next week?'],
  fr: ['Bonjour, ravie de vous rencontrer.', 'Quel temps fait-il chez vous ?', 'Je vais bien, merci.', 'On se reparle la semaine prochaine ?'],
  de: ['Hallo, schön, Sie kennenzulernen.', 'Wie ist das Wetter bei Ihnen?', 'Mir geht es gut, danke.', 'Sprechen wir nächste Woche wieder?'],
  es: ['Hola, encantada de conocerte.', '¿Qué tiempo hace donde estás?', 'Estoy bien, gracias.', '¿Hablamos otra vez la semana que viene?'],
  pt: ['Olá, prazer em conhecer você.', 'Como está o tempo aí?', 'Estou bem, obrigada.', 'Falamos de novo na próxima semana?'],
  it: ['Ciao, piacere di conoscerti.', 'Che tempo fa da te?', 'Sto bene, grazie.', 'Ci sentiamo la prossima settimana?'],
  ru: ['Здравствуйте, рада познакомиться.', 'Какая у вас погода?', 'У меня всё хорошо, спасибо.', 'Поговорим ещё на следующей неделе?'],
  uk: ['Привіт, рада познайомитися.', 'Яка у вас погода?', 'У мене все добре, дякую.', 'Поговоримо ще наступного тижня?'],
  tr: ['Merhaba, tanıştığımıza memnun oldum.', 'Orada hava nasıl?', 'İyiyim, teşekkür ederim.', 'Gelecek hafta yine konuşalım mı?'],
  zh: ['你好，很高兴认识你。', '你那里天气怎么样？', '我很好，谢谢。', '我们下周再聊好吗？'],
  ja: ['こんにちは、はじめまして。', 'そちらの天気はどうですか？', '元気です、ありがとう。', '来週また話しましょうか？'],
  ar: ['مرحبا، سعيدة بلقائك.', 'كيف الطقس عندك؟', 'أنا بخير، شكرا.', 'هل نتحدث مرة أخرى الأسبوع القادم؟'],
};

// espeak-ng's voice for a language, female or male.
const voices = { zh: 'cmn', en: 'en-us', pt: 'pt-br' };

export function phrase(lang, index) {
  const table = phrases[lang] ?? phrases.en;
  return table[index % table.length];
}

// The words of a phrase as pieces of live text, each with its leading space
// (the first too: a piece that joins an earlier turn starts a new word; a new
// turn drops it). Scripts written without spaces come a few characters at a time.
export function pieces(text) {
  if (!/\s/.test(text.trim())) {
    const out = [];
    for (let i = 0; i < text.length; i += 3) out.push(text.slice(i, i + 3));
    return out;
  }
  return text.trim().split(/\s+/).map((word) => ` ${word}`);
}

const cache = new Map();

// 48 kHz mono PCM of the phrase spoken in the language; cached.
export function speak(lang, text, gender = 'f') {
  const voice = `${voices[lang] ?? lang}+${gender === 'm' ? 'm3' : 'f3'}`;
  const key = `${voice}\u0000${text}`;
  if (!cache.has(key)) {
    cache.set(
      key,
      new Promise((resolve, reject) => {
        execFile('espeak-ng', ['--stdout', '-v', voice, '-s', '165', text], { encoding: 'buffer', maxBuffer: 1 << 26 }, (error, stdout) => {
          if (error) {
            reject(new Error(`espeak-ng could not speak ${lang}: ${error.message}`));
            return;
          }
          try {
            const { samples, rate } = decodeWav(stdout);
            resolve(resample(samples, rate));
          } catch (decodeError) {
            reject(decodeError);
          }
        });
      }),
    );
  }
  return cache.get(key);
}
