<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Default</name>
    <message>
        <source>%1 has no KIRUN yet — send them the invitation</source>
        <translation>%1 还没有 KIRUN — 发送邀请吧</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 will see it by their clock: %2</source>
        <translation>%1 将按自己的时间看到：%2</translation>
    </message>
    <message>
        <source>Another day</source>
        <translation>其他日期</translation>
    </message>
    <message>
        <source>Call with translation</source>
        <translation>带翻译的通话</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel call</source>
        <translation>取消通话</translation>
    </message>
    <message>
        <source>Cancel the call?</source>
        <translation>取消这次通话？</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>创建链接</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>加入对话</translation>
    </message>
    <message>
        <source>Keep the call</source>
        <translation>保留通话</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>安排</translation>
    </message>
    <message>
        <source>Text language: %1</source>
        <translation>文字语言：%1</translation>
    </message>
    <message>
        <source>The link will stop working.</source>
        <translation>链接将失效。</translation>
    </message>
    <message>
        <source>The other person will see it by their own clock</source>
        <translation>对方会按自己的时间看到</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>With whom</source>
        <translation>和谁</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>按你的时间</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>在 KIRUN 上</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>%1 proposes a call</source>
        <translation>%1 提议通话</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Choose a time ahead.</source>
        <translation>请选择将来的时间。</translation>
    </message>
    <message>
        <source>In KIRUN</source>
        <translation>在 KIRUN 上</translation>
    </message>
    <message>
        <source>In your conversations</source>
        <translation>在你的对话中</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Name or @nickname</source>
        <translation>姓名或 @昵称</translation>
    </message>
    <message>
        <source>Pick someone from Conversations or type a name: then it is a link with that name.</source>
        <translation>从对话中选择一个人，或输入姓名：这样就会生成带该姓名的链接。</translation>
    </message>
    <message>
        <source>Propose a call</source>
        <translation>提议通话</translation>
    </message>
    <message>
        <source>Propose a time. %1 accepts it, and the call is in both your planners.</source>
        <translation>提议一个时间。%1 接受后，通话会出现在你们双方的日程中。</translation>
    </message>
    <message>
        <source>Send the proposal</source>
        <translation>发送提议</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>撤回</translation>
    </message>
    <message>
        <source>Their name</source>
        <translation>对方姓名</translation>
    </message>
    <message>
        <source>This proposal is no longer open.</source>
        <translation>该提议已关闭。</translation>
    </message>
    <message>
        <source>This time has already passed.</source>
        <translation>这个时间已经过去了。</translation>
    </message>
    <message>
        <source>Time and length</source>
        <translation>时间和时长</translation>
    </message>
    <message>
        <source>Waiting for the answer</source>
        <translation>等待回复</translation>
    </message>
    <message>
        <source>You already talk: plan the call in the planner.</source>
        <translation>你们已经在聊天了：请在日程中安排通话。</translation>
    </message>
    <message>
        <source>You have already proposed a time. Wait for the answer.</source>
        <translation>你已经提议过时间了。请等待回复。</translation>
    </message>
    <message>
        <source>You proposed a call</source>
        <translation>你提议了通话</translation>
    </message>
</context>
</TS>
