<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Default</name>
    <message>
        <source>The call has already started — it can no longer be moved or cancelled.</source>
        <translation>通話はすでに始まっています — 変更やキャンセルはできません。</translation>
    </message>
    <message>
        <source>The call is already cancelled.</source>
        <translation>通話はすでにキャンセルされています。</translation>
    </message>
    <message>
        <source>Pick a time in the future, no more than 90 days ahead.</source>
        <translation>90日以内の未来の時間を選んでください。</translation>
    </message>
    <message>
        <source>This call is no longer there.</source>
        <translation>この通話はもうありません。</translation>
    </message>
    <message>
        <source>Only the person who planned the call can change it.</source>
        <translation>通話を予定した人だけが変更できます。</translation>
    </message>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>接続がありません。インターネットを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Guest</name>
    <message>
        <source>I accept the terms of use and the privacy policy</source>
        <translation>利用規約とプライバシーポリシーに同意します</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>チェック済み</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>未チェック</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>[利用規約](%1)と[プライバシーポリシー](%2)に同意します</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>会話が終了しました</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Your conversation partner</source>
        <translation>会話の相手</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>通話時間</translation>
    </message>
    <message>
        <source>Nothing was recorded. The conversation has ended for both of you: this link no longer works, the next conversation needs a new one.</source>
        <translation>何も録音されていません。会話はお二人とも終了しました。このリンクはもう使えません。次の会話には新しいリンクが必要です。</translation>
    </message>
    <message>
        <source>Nothing was recorded. This link works for 5 more minutes: you can go back into the conversation.</source>
        <translation>何も録音されていません。このリンクはあと5分使えます。会話に戻ることができます。</translation>
    </message>
    <message>
        <source>Call anyone yourself, each in their own language</source>
        <translation>誰にでも自分から電話を。それぞれ自分の言葉で</translation>
    </message>
    <message>
        <source>12 languages, translation in a living voice</source>
        <translation>12言語、生きた声で翻訳</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 invites you to a conversation</source>
        <translation>%1 さんが会話に招待しています</translation>
    </message>
    <message>
        <source>Speaks %1 · no account is needed</source>
        <translation>%1を話します · アカウントは不要です</translation>
    </message>
    <message>
        <source>Have an KIRUN account?</source>
        <translation>KIRUNのアカウントをお持ちですか？</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>お名前</translation>
    </message>
    <message>
        <source>Your language</source>
        <translation>あなたの言語</translation>
    </message>
    <message>
        <source>No translation needed</source>
        <translation>翻訳は不要です</translation>
    </message>
    <message>
        <source>You and %1 speak the same language</source>
        <translation>あなたと%1さんは同じ言語を話します</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>翻訳の声</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>タップして試聴</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>声 %1、試聴</translation>
    </message>
    <message>
        <source>Room password</source>
        <translation>ルームのパスワード</translation>
    </message>
    <message>
        <source>Wrong password. Check it with %1.</source>
        <translation>パスワードが違います。%1さんに確認してください。</translation>
    </message>
    <message>
        <source>Allow %1 to keep the text of this conversation</source>
        <translation>%1さんにこの会話のテキストの保存を許可する</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>接続がありません</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>インターネットを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>LinkedInで続ける</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Appleでサインイン</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Googleで続ける</translation>
    </message>
    <message>
        <source>Your call</source>
        <translation>あなたの通話</translation>
    </message>
    <message>
        <source>%1 invites you to talk</source>
        <translation>%1 さんが会話に誘っています</translation>
    </message>
    <message>
        <source>Everyone speaks their own language — KIRUN translates by voice.</source>
        <translation>それぞれが自分の言語で話します — KIRUNが声で翻訳します。</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>あなたの時刻</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>会話に参加</translation>
    </message>
    <message>
        <source>Which language will you speak?</source>
        <translation>何語で話しますか？</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>カレンダーに追加</translation>
    </message>
    <message>
        <source>The call is in your planner</source>
        <translation>通話はプランナーに入っています</translation>
    </message>
    <message>
        <source>Sign in with LinkedIn — this call will wait for you in the planner.</source>
        <translation>LinkedInでサインインすると、この通話がプランナーで待っています。</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>言語を選んでください</translation>
    </message>
    <message>
        <source>Enter the room password</source>
        <translation>ルームのパスワードを入力してください</translation>
    </message>
    <message>
        <source>The organiser</source>
        <translation>主催者</translation>
    </message>
    <message>
        <source>The room could not be read.</source>
        <translation>ルームを読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1 · %2 will have %3</source>
        <translation>%1 · %2さんは%3</translation>
    </message>
    <message numerus="yes">
        <source>In %n days. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>%n日後。入室は開始の10分前からです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hours. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>%n時間後。入室は開始の10分前からです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>%n分後。入室は開始の10分前からです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will you come?</source>
        <translation>参加しますか？</translation>
    </message>
    <message>
        <source>I'll come</source>
        <translation>参加します</translation>
    </message>
    <message>
        <source>Can't make it</source>
        <translation>参加できません</translation>
    </message>
    <message>
        <source>The organiser knows. You can change your answer.</source>
        <translation>主催者に伝わりました。回答は変更できます。</translation>
    </message>
</context>
</TS>
