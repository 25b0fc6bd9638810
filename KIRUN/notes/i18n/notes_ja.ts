<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Default</name>
    <message>
        <source>Could not disconnect. Try again.</source>
        <translation>接続を解除できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>That code is not from your account. Open Conversations on %1 and scan again.</source>
        <translation>このコードはあなたのアカウントのものではありません。%1 で「会話」を開いて、もう一度読み取ってください。</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>接続できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>接続しました：%1</translation>
    </message>
    <message>
        <source>Scan the code on %1: open Conversations in the browser.</source>
        <translation>%1 のコードを読み取ってください：ブラウザで「会話」を開きます。</translation>
    </message>
    <message>
        <source>Older messages can no longer be opened, here or in the browser. Start over?</source>
        <translation>以前のメッセージは、ここでもブラウザでも開けなくなります。最初からやり直しますか？</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>最初からやり直す</translation>
    </message>
    <message>
        <source>Connect this browser?</source>
        <translation>このブラウザを接続しますか？</translation>
    </message>
    <message>
        <source>Connect %1?</source>
        <translation>%1 を接続しますか？</translation>
    </message>
    <message>
        <source>Connect a device</source>
        <translation>デバイスを接続</translation>
    </message>
    <message>
        <source>Linked browsers</source>
        <translation>接続済みのブラウザ</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>接続解除</translation>
    </message>
    <message>
        <source>Your messages are kept with a key that is on another device. On %1 open Profile → Messages and enter this code:</source>
        <translation>メッセージは別のデバイスにある鍵で保護されています。%1 で「プロフィール → メッセージ」を開き、このコードを入力してください：</translation>
    </message>
    <message>
        <source>Show a code</source>
        <translation>コードを表示</translation>
    </message>
    <message>
        <source>Messages are kept encrypted: only you and the person you write to can open them. An AI translates them, automatically. No person reads your messages.</source>
        <translation>メッセージは暗号化して保存されます。開けるのはあなたと相手だけです。AI が自動で翻訳します。人がメッセージを読むことはありません。</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Enter the code shown in the browser</source>
        <translation>ブラウザに表示されたコードを入力</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Messages from your other devices don't arrive here</source>
        <translation>ほかのデバイスからのメッセージがここに届きません</translation>
    </message>
    <message>
        <source>They are locked with a key that is on another device. Connect this one with a code: on %1 open Profile → Messages. Or start over with a new key.</source>
        <translation>別のデバイスにある鍵でロックされています。コードでこのデバイスを接続してください：%1 で「プロフィール → メッセージ」を開きます。または新しい鍵で最初からやり直します。</translation>
    </message>
    <message>
        <source>Connect with a code</source>
        <translation>コードで接続</translation>
    </message>
</context>
</TS>
