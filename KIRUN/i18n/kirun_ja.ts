<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>APIError</name>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>接続できません。インターネットを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>サインインできませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The secure storage is locked or unavailable. Unlock your keyring and try again.</source>
        <translation>セキュリティ保護されたストレージがロックされているか利用できません。キーリングのロックを解除して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The service's answer could not be read. Please try again later.</source>
        <translation>サービスの応答を読み取れませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The connection was lost before the service answered: this may not have been done.</source>
        <translation>サービスが応答する前に接続が切れました。実行されていない可能性があります。</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>操作を完了できませんでした。</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>No transcript kept</source>
        <translation>テキストは保存されていません</translation>
    </message>
</context>
<context>
    <name>Default</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>インターネットを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple からサインイン用のトークンが返されませんでした。</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>サインインできませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>サインインのための Google からの応答を受け取れませんでした。</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>サインインのためにウェブブラウザを開けませんでした。</translation>
    </message>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>このサインイン方法はまだ設定されていません。</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>このページを閉じて KIRUN に戻ってください。</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>マイクへのアクセスがオフです</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1 min</source>
        <translation>%1分</translation>
    </message>
</context>
<context>
    <name>LiveKitRoom</name>
    <message>
        <source>Could not connect to the call's media server.</source>
        <translation>通話のメディアサーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The microphone cannot be switched on before the call is connected.</source>
        <translation>通話が接続されるまでマイクはオンにできません。</translation>
    </message>
    <message>
        <source>The microphone could not be switched on.</source>
        <translation>マイクをオンにできませんでした。</translation>
    </message>
    <message>
        <source>The call's media server refused this call.</source>
        <translation>通話のメディアサーバーがこの通話を拒否しました。</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Calls</source>
        <translation>通話</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>会話</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Call link %1</source>
        <translation>通話リンク %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>新しいメッセージ</translation>
    </message>
    <message>
        <source>New call proposal</source>
        <translation>新しい通話の提案</translation>
    </message>
    <message>
        <source>New message request</source>
        <translation>新しいメッセージリクエスト</translation>
    </message>
    <message>
        <source>Your call proposal was accepted</source>
        <translation>通話の提案が承認されました</translation>
    </message>
    <message>
        <source>A call was planned</source>
        <translation>通話が予定されました</translation>
    </message>
    <message>
        <source>A planned call was moved</source>
        <translation>予定された通話が変更されました</translation>
    </message>
    <message>
        <source>A planned call was cancelled</source>
        <translation>予定された通話がキャンセルされました</translation>
    </message>
    <message>
        <source>A call starts soon</source>
        <translation>まもなく通話が始まります</translation>
    </message>
</context>
<context>
    <name>PersonCalls</name>
    <message>
        <source>Calls</source>
        <translation>通話</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>%1件すべて表示</translation>
    </message>
</context>
<context>
    <name>kirun::room</name>
    <message>
        <source>The media room library cannot be loaded.</source>
        <translation>メディアルームのライブラリを読み込めません。</translation>
    </message>
    <message>
        <source>The media room library is damaged: it lacks functions the app needs.</source>
        <translation>メディアルームのライブラリが壊れています。アプリに必要な関数がありません。</translation>
    </message>
    <message>
        <source>The media room library is missing. Run scripts/setup to install it.</source>
        <translation>メディアルームのライブラリがありません。scripts/setup を実行してインストールしてください。</translation>
    </message>
    <message>
        <source>The media room library is version %1, but this build needs %2. Run scripts/setup.</source>
        <translation>メディアルームのライブラリはバージョン %1 ですが、このビルドには %2 が必要です。scripts/setup を実行してください。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
</context>
</TS>
