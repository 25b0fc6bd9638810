<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Default</name>
    <message>
        <source>without KIRUN</source>
        <translation>KIRUN 未使用</translation>
    </message>
    <message>
        <source>You: voice message</source>
        <translation>あなた: ボイスメッセージ</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>あなた: %1</translation>
    </message>
    <message>
        <source>You've sent 3 messages. Wait for %1 to answer.</source>
        <translation>3 件のメッセージを送信しました。%1 さんの返信を待ちましょう。</translation>
    </message>
    <message>
        <source>You scheduled a call: %1</source>
        <translation>通話を予定しました: %1</translation>
    </message>
    <message>
        <source>You called</source>
        <translation>あなたが発信しました</translation>
    </message>
    <message>
        <source>Write in your language</source>
        <translation>あなたの言語で書いてください</translation>
    </message>
    <message>
        <source>When they sign up, you can write to each other here. Until then, invite them with a link — in any messenger.</source>
        <translation>相手が登録すると、ここでメッセージをやり取りできます。それまではリンクで招待しましょう（どのメッセンジャーでも）。</translation>
    </message>
    <message>
        <source>Voice messages and calls open once %1 answers.</source>
        <translation>%1 さんが返信すると、ボイスメッセージと通話が使えるようになります。</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>ボイスメッセージ</translation>
    </message>
    <message>
        <source>Until %1 answers, you can send up to 3 messages. Voice messages and calls open after the answer.</source>
        <translation>%1 さんが返信するまで、送れるメッセージは 3 件までです。ボイスメッセージと通話は返信後に使えます。</translation>
    </message>
    <message>
        <source>They wrote to you for the first time. Answer and they join your people; decline and they won't know.</source>
        <translation>初めてメッセージを送ってきた人たちです。返信すると連絡先に加わり、断っても相手には伝わりません。</translation>
    </message>
    <message>
        <source>They will not be able to write to you or call you, and leave My people.</source>
        <translation>相手はあなたにメッセージや通話ができなくなり、マイピープルから外れます。</translation>
    </message>
    <message>
        <source>No requests</source>
        <translation>リクエストはありません</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>断る</translation>
    </message>
    <message>
        <source>Conversation %1 · %2 min</source>
        <translation>会話 %1 · %2 分</translation>
    </message>
    <message>
        <source>Block %1?</source>
        <translation>%1 さんをブロックしますか？</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Answer and they join your people. Decline and they won't know.</source>
        <translation>返信すると相手はあなたの連絡先に加わります。断っても相手には伝わりません。</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>%1 wrote to you for the first time</source>
        <translation>%1 さんから初めてメッセージが届きました</translation>
    </message>
    <message>
        <source>%1 wants to talk</source>
        <translation>%1 さんが話したがっています</translation>
    </message>
    <message>
        <source>%1 reads it in theirs, and their replies reach you in yours.</source>
        <translation>%1 さんは自分の言語で読み、返信はあなたの言語で届きます。</translation>
    </message>
    <message>
        <source>%1 has no KIRUN yet</source>
        <translation>%1 さんはまだ KIRUN を使っていません</translation>
    </message>
    <message>
        <source>%1 can't receive your messages now.</source>
        <translation>%1 さんは現在あなたのメッセージを受け取れません。</translation>
    </message>
    <message>
        <source>%1 accepts messages only from people they know.</source>
        <translation>%1 さんは知り合いからのメッセージのみ受け付けています。</translation>
    </message>
    <message>
        <source>This may not have been sent. If it was, it will show here soon.</source>
        <translation>送信されていない可能性があります。送信されていれば、まもなくここに表示されます。</translation>
    </message>
    <message>
        <source>Sent, but the disk is full: this device could not keep it.</source>
        <translation>送信しましたが、ディスクがいっぱいのため、このデバイスに保存できませんでした。</translation>
    </message>
    <message>
        <source>Sent, but this device could not keep it.</source>
        <translation>送信しましたが、このデバイスに保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>LinkedIn の連絡先</translation>
    </message>
    <message>
        <source>Keep your network in KIRUN: free, only you see it</source>
        <translation>ネットワークを KIRUN に保存：無料、あなただけが見られます</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Schedule a call</source>
        <translation>通話を予定</translation>
    </message>
    <message>
        <source>Find a person, language or @nick</source>
        <translation>人、言語、@ニックネームで検索</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>リクエスト</translation>
    </message>
    <message>
        <source>Nobody found. Change the search.</source>
        <translation>見つかりませんでした。検索を変えてください。</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>新着メッセージ</translation>
    </message>
    <message>
        <source>Invite someone</source>
        <translation>誰かを招待しましょう</translation>
    </message>
    <message>
        <source>Choose a conversation</source>
        <translation>会話を選択してください</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>to %1</source>
        <translation>%1 宛て</translation>
    </message>
    <message>
        <source>You → business page</source>
        <translation>あなた → ビジネスページ</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>アーカイブ解除</translation>
    </message>
    <message>
        <source>They joined a call by your link and have no app yet: you can invite them again, but not write.</source>
        <translation>あなたのリンクから通話に参加した、まだアプリを持っていない人たちです。再招待はできますが、メッセージは送れません。</translation>
    </message>
    <message>
        <source>The messages go from your devices. Calls stay in the history.</source>
        <translation>メッセージはあなたのデバイスから削除されます。通話は履歴に残ります。</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>リストから削除</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>個人チャット</translation>
    </message>
    <message>
        <source>Guests without KIRUN</source>
        <translation>KIRUN 未使用のゲスト</translation>
    </message>
    <message>
        <source>Delete the chat with %1?</source>
        <translation>%1 とのチャットを削除しますか？</translation>
    </message>
    <message>
        <source>Delete for me and %1</source>
        <translation>自分と %1 さんの両方から削除</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>自分のみ削除</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>チャットを削除</translation>
    </message>
    <message>
        <source>Back to conversations</source>
        <translation>会話に戻る</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
</context>
</TS>
