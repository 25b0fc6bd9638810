<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Default</name>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>このサインイン方法はまだ設定されていません。</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple からサインイン用のトークンが返されませんでした。</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>サインインのためにブラウザを開けませんでした。</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>サインインで Google からの応答を受け取れませんでした。</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>このページを閉じて KIRUN に戻ってください。</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Apple で続ける</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Google で続ける</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>LinkedIn で続ける</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>[利用規約](%1)と[プライバシーポリシー](%2)に同意します</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>サインインできませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Invited to a conversation? Open the link from the invitation; no sign-in needed.</source>
        <translation>会話に招待されましたか？招待のリンクを開いてください。サインインは不要です。</translation>
    </message>
    <message>
        <source>Different languages.</source>
        <translation>違う言語。</translation>
    </message>
    <message>
        <source>One conversation.</source>
        <translation>ひとつの会話。</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>ブラウザでサインインを完了してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
