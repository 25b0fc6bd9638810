<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Default</name>
    <message>
        <source>Enter your name</source>
        <translation>名前を入力</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>言語を選択</translation>
    </message>
    <message>
        <source>Choose a voice</source>
        <translation>声を選択</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>ステップ 2/2</translation>
    </message>
    <message>
        <source>Almost done</source>
        <translation>もう少しです</translation>
    </message>
    <message>
        <source>Choose the language you speak and the voice people will hear in your translation.</source>
        <translation>話す言語と、相手が翻訳を聞くときの声を選んでください。</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Edit name</source>
        <translation>名前を編集</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>話す言語</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>翻訳を読み上げる声</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>タップして試聴</translation>
    </message>
    <message>
        <source>Your partner will hear you in this voice, in their own language.</source>
        <translation>相手はこの声で、相手の言語であなたの話を聞きます。</translation>
    </message>
    <message>
        <source>You can change your language and voice in your profile at any time.</source>
        <translation>言語と声はプロフィールでいつでも変更できます。</translation>
    </message>
    <message>
        <source>This LinkedIn is already linked to another KIRUN account.</source>
        <translation>この LinkedIn はすでに別の KIRUN アカウントに連携されています。</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Language and voice</source>
        <translation>言語と声</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>話す言語</translation>
    </message>
    <message>
        <source>Who voices my translation</source>
        <translation>翻訳を読み上げる声</translation>
    </message>
    <message>
        <source>This is how the other person hears you in translation. Click a translator to listen.</source>
        <translation>相手には翻訳でこのように聞こえます。翻訳者をクリックすると試聴できます。</translation>
    </message>
    <message>
        <source>Conversation text</source>
        <translation>会話のテキスト</translation>
    </message>
    <message>
        <source>Keep call transcripts</source>
        <translation>通話の書き起こしを保存</translation>
    </message>
    <message>
        <source>Only when the other person allows it too. Kept on your devices, encrypted; the server cannot read it.</source>
        <translation>相手も許可した場合のみ。暗号化してあなたのデバイスに保存され、サーバーは読めません。</translation>
    </message>
    <message>
        <source>Sign out of the account</source>
        <translation>アカウントからサインアウト</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Deleting erases the profile, people and history.</source>
        <translation>削除するとプロフィール、相手、履歴が消去されます。</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Delete the account forever?</source>
        <translation>アカウントを完全に削除しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Sign-ins</source>
        <translation>サインイン方法</translation>
    </message>
    <message>
        <source>You can link several sign-ins to one account. If one stops working, sign in with another: each leads to the same account, with the same people and history.</source>
        <translation>1 つのアカウントに複数のサインイン方法を連携できます。どれかが使えなくなったら別の方法でサインインしてください。どれも同じ相手と履歴を持つ同じアカウントにつながります。</translation>
    </message>
    <message>
        <source>This device signed in with %1</source>
        <translation>このデバイスは %1 でサインインしました</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>連携済み</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>未連携</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連携</translation>
    </message>
</context>
</TS>
