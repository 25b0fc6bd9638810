<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Default</name>
    <message>
        <source>without KIRUN</source>
        <translation>未使用 KIRUN</translation>
    </message>
    <message>
        <source>You: voice message</source>
        <translation>你：语音消息</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>你：%1</translation>
    </message>
    <message>
        <source>You've sent 3 messages. Wait for %1 to answer.</source>
        <translation>你已发送 3 条消息。请等待 %1 回复。</translation>
    </message>
    <message>
        <source>You scheduled a call: %1</source>
        <translation>你安排了通话：%1</translation>
    </message>
    <message>
        <source>You called</source>
        <translation>你发起了通话</translation>
    </message>
    <message>
        <source>Write in your language</source>
        <translation>用你的语言书写</translation>
    </message>
    <message>
        <source>When they sign up, you can write to each other here. Until then, invite them with a link — in any messenger.</source>
        <translation>对方注册后，你们就可以在这里互发消息。在此之前，可以通过任何聊天工具发送链接邀请对方。</translation>
    </message>
    <message>
        <source>Voice messages and calls open once %1 answers.</source>
        <translation>%1 回复后即可发送语音消息和通话。</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>语音消息</translation>
    </message>
    <message>
        <source>Until %1 answers, you can send up to 3 messages. Voice messages and calls open after the answer.</source>
        <translation>在 %1 回复之前，你最多可以发送 3 条消息。回复后即可发送语音消息和通话。</translation>
    </message>
    <message>
        <source>They wrote to you for the first time. Answer and they join your people; decline and they won't know.</source>
        <translation>他们第一次给你发消息。回复后他们会加入你的联系人；拒绝的话他们不会知道。</translation>
    </message>
    <message>
        <source>They will not be able to write to you or call you, and leave My people.</source>
        <translation>对方将无法给你发消息或打电话，并会离开“我的联系人”。</translation>
    </message>
    <message>
        <source>No requests</source>
        <translation>没有请求</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Conversation %1 · %2 min</source>
        <translation>通话 %1 · %2 分钟</translation>
    </message>
    <message>
        <source>Block %1?</source>
        <translation>屏蔽 %1？</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>屏蔽</translation>
    </message>
    <message>
        <source>Answer and they join your people. Decline and they won't know.</source>
        <translation>回复后对方会加入你的联系人。拒绝的话对方不会知道。</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回复</translation>
    </message>
    <message>
        <source>%1 wrote to you for the first time</source>
        <translation>%1 第一次给你发消息</translation>
    </message>
    <message>
        <source>%1 wants to talk</source>
        <translation>%1 想通话</translation>
    </message>
    <message>
        <source>%1 reads it in theirs, and their replies reach you in yours.</source>
        <translation>%1 用自己的语言阅读，回复会以你的语言送达。</translation>
    </message>
    <message>
        <source>%1 has no KIRUN yet</source>
        <translation>%1 还没有 KIRUN</translation>
    </message>
    <message>
        <source>%1 can't receive your messages now.</source>
        <translation>%1 现在无法接收你的消息。</translation>
    </message>
    <message>
        <source>%1 accepts messages only from people they know.</source>
        <translation>%1 只接收认识的人的消息。</translation>
    </message>
    <message>
        <source>This may not have been sent. If it was, it will show here soon.</source>
        <translation>这可能未发送。如果已发送，很快会显示在这里。</translation>
    </message>
    <message>
        <source>Sent, but the disk is full: this device could not keep it.</source>
        <translation>已发送，但磁盘已满：此设备无法保存。</translation>
    </message>
    <message>
        <source>Sent, but this device could not keep it.</source>
        <translation>已发送，但此设备无法保存。</translation>
    </message>
</context>
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>我的 LinkedIn 联系人</translation>
    </message>
    <message>
        <source>Keep your network in KIRUN: free, only you see it</source>
        <translation>把你的人脉存到 KIRUN：免费，仅你可见</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Schedule a call</source>
        <translation>安排通话</translation>
    </message>
    <message>
        <source>Find a person, language or @nick</source>
        <translation>查找联系人、语言或 @昵称</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>请求</translation>
    </message>
    <message>
        <source>Nobody found. Change the search.</source>
        <translation>没有找到任何人。请更改搜索。</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>新消息</translation>
    </message>
    <message>
        <source>Invite someone</source>
        <translation>邀请某人</translation>
    </message>
    <message>
        <source>Choose a conversation</source>
        <translation>选择一个对话</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>to %1</source>
        <translation>发往 %1</translation>
    </message>
    <message>
        <source>You → business page</source>
        <translation>你 → 商业主页</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>取消归档</translation>
    </message>
    <message>
        <source>They joined a call by your link and have no app yet: you can invite them again, but not write.</source>
        <translation>他们通过你的链接加入过通话，但还没有这个应用：你可以再次邀请，但无法发消息。</translation>
    </message>
    <message>
        <source>The messages go from your devices. Calls stay in the history.</source>
        <translation>消息将从你的设备中删除。通话会保留在记录中。</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>从列表中移除</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>个人聊天</translation>
    </message>
    <message>
        <source>Guests without KIRUN</source>
        <translation>未使用 KIRUN 的访客</translation>
    </message>
    <message>
        <source>Delete the chat with %1?</source>
        <translation>删除与 %1 的聊天？</translation>
    </message>
    <message>
        <source>Delete for me and %1</source>
        <translation>为我和 %1 删除</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>仅为我删除</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>删除聊天</translation>
    </message>
    <message>
        <source>Back to conversations</source>
        <translation>返回对话</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
</context>
</TS>
