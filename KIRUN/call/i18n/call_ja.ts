<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Default</name>
    <message>
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>You are in the call</source>
        <translation>通話に参加しています</translation>
    </message>
    <message>
        <source>Same language, no translation</source>
        <translation>同じ言語のため翻訳なし</translation>
    </message>
    <message>
        <source>Translation is on</source>
        <translation>翻訳がオンです</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>再接続中…</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>マイクへのアクセスがオフです</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>接続できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The call starts by itself</source>
        <translation>通話は自動的に始まります</translation>
    </message>
    <message>
        <source>You hear each other directly</source>
        <translation>お互いの声を直接聞いています</translation>
    </message>
    <message>
        <source>You hear only the translation</source>
        <translation>聞こえるのは翻訳だけです</translation>
    </message>
    <message>
        <source>Both of you allowed keeping the text of this call</source>
        <translation>お二人ともこの通話のテキストの保存を許可しました</translation>
    </message>
    <message>
        <source>The text is not kept: the other person did not allow it</source>
        <translation>テキストは保存されません：相手が許可していません</translation>
    </message>
    <message>
        <source>The conversation has ended</source>
        <translation>会話は終了しました</translation>
    </message>
    <message>
        <source>A link works while the conversation lasts. Ask for a new one.</source>
        <translation>リンクは会話中のみ有効です。新しいリンクを依頼してください。</translation>
    </message>
    <message>
        <source>The link has expired</source>
        <translation>リンクの有効期限が切れました</translation>
    </message>
    <message>
        <source>An unused link works for 24 hours. Ask for a new one.</source>
        <translation>未使用のリンクは24時間有効です。新しいリンクを依頼してください。</translation>
    </message>
    <message>
        <source>Two people are already talking</source>
        <translation>すでに2人が話しています</translation>
    </message>
    <message>
        <source>A conversation is for two. Ask for a new link if this is a mistake.</source>
        <translation>会話は2人用です。間違いの場合は新しいリンクを依頼してください。</translation>
    </message>
    <message>
        <source>The call was cancelled</source>
        <translation>通話はキャンセルされました</translation>
    </message>
    <message>
        <source>The organiser cancelled it. Ask for a new link if you still want to talk.</source>
        <translation>主催者がキャンセルしました。まだ話したい場合は新しいリンクを依頼してください。</translation>
    </message>
    <message>
        <source>The call hasn't started yet</source>
        <translation>通話はまだ始まっていません</translation>
    </message>
    <message>
        <source>Come back at the start time. Entry opens 10 minutes before it.</source>
        <translation>開始時刻に戻ってきてください。入室は10分前から可能です。</translation>
    </message>
    <message>
        <source>There is no such link</source>
        <translation>そのようなリンクはありません</translation>
    </message>
    <message>
        <source>Check that the link was copied in full, or ask for a new one.</source>
        <translation>リンクが完全にコピーされているか確認するか、新しいリンクを依頼してください。</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>Turn microphone on</source>
        <translation>マイクをオンにする</translation>
    </message>
    <message>
        <source>Turn microphone off</source>
        <translation>マイクをオフにする</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>End the conversation for both of you</source>
        <translation>お二人の会話を終了する</translation>
    </message>
    <message>
        <source>Leave the conversation</source>
        <translation>会話から退出する</translation>
    </message>
    <message>
        <source>Waiting for the other person</source>
        <translation>相手を待っています</translation>
    </message>
    <message>
        <source>You both speak the same language, so nothing is translated.</source>
        <translation>同じ言語を話しているため、何も翻訳されません。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>会話が終了しました</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>%1 と</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>通話時間</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Nothing was said.</source>
        <translation>何も話されませんでした。</translation>
    </message>
    <message>
        <source>Audio is never recorded. This text stays on your phone.</source>
        <translation>音声が録音されることはありません。このテキストはお使いの電話に残ります。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Allow the microphone so the other person can hear you.</source>
        <translation>相手に声が届くようにマイクを許可してください。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
</context>
<context>
    <name>Call</name>
    <message>
        <source>Turning translation on</source>
        <translation>翻訳をオンにしています</translation>
    </message>
    <message>
        <source>Say something to check the microphone</source>
        <translation>何か話してマイクを確認してください</translation>
    </message>
    <message>
        <source>The microphone works</source>
        <translation>マイクは正常です</translation>
    </message>
    <message>
        <source>%1 is speaking — please wait</source>
        <translation>%1 さんが話しています — お待ちください</translation>
    </message>
    <message>
        <source>Translation playing</source>
        <translation>翻訳を再生中</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>あなたの番です</translation>
    </message>
    <message>
        <source>You are speaking</source>
        <translation>あなたが話しています</translation>
    </message>
    <message>
        <source>Translating you</source>
        <translation>あなたの発言を翻訳中</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Text of the conversation</source>
        <translation>会話のテキスト</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Hide the text of the conversation</source>
        <translation>会話のテキストを隠す</translation>
    </message>
    <message>
        <source>The text of the translation will appear here.</source>
        <translation>翻訳のテキストはここに表示されます。</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1 hears: %2</source>
        <translation>%1 に聞こえる内容: %2</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <translation>テキストを保存できませんでした。</translation>
    </message>
    <message>
        <source>Download text</source>
        <translation>テキストをダウンロード</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>「%1」はすでにあります。置き換えますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
</context>
</TS>
