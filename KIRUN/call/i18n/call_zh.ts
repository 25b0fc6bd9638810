<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Default</name>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>You are in the call</source>
        <translation>你已在通话中</translation>
    </message>
    <message>
        <source>Same language, no translation</source>
        <translation>语言相同，无需翻译</translation>
    </message>
    <message>
        <source>Translation is on</source>
        <translation>翻译已开启</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>正在重新连接…</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>麦克风权限已关闭</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>无法连接，请重试。</translation>
    </message>
    <message>
        <source>The call starts by itself</source>
        <translation>通话会自动开始</translation>
    </message>
    <message>
        <source>You hear each other directly</source>
        <translation>你们直接听到对方</translation>
    </message>
    <message>
        <source>You hear only the translation</source>
        <translation>你只会听到译文</translation>
    </message>
    <message>
        <source>Both of you allowed keeping the text of this call</source>
        <translation>你们双方都允许保存本次通话的文字</translation>
    </message>
    <message>
        <source>The text is not kept: the other person did not allow it</source>
        <translation>不保存文字：对方未允许</translation>
    </message>
    <message>
        <source>The conversation has ended</source>
        <translation>对话已结束</translation>
    </message>
    <message>
        <source>A link works while the conversation lasts. Ask for a new one.</source>
        <translation>链接仅在对话期间有效。请索取新链接。</translation>
    </message>
    <message>
        <source>The link has expired</source>
        <translation>链接已过期</translation>
    </message>
    <message>
        <source>An unused link works for 24 hours. Ask for a new one.</source>
        <translation>未使用的链接有效期为 24 小时。请索取新链接。</translation>
    </message>
    <message>
        <source>Two people are already talking</source>
        <translation>已有两人在通话</translation>
    </message>
    <message>
        <source>A conversation is for two. Ask for a new link if this is a mistake.</source>
        <translation>对话仅限两人。如有误，请索取新链接。</translation>
    </message>
    <message>
        <source>The call was cancelled</source>
        <translation>通话已取消</translation>
    </message>
    <message>
        <source>The organiser cancelled it. Ask for a new link if you still want to talk.</source>
        <translation>组织者已取消。如仍想通话，请索取新链接。</translation>
    </message>
    <message>
        <source>The call hasn't started yet</source>
        <translation>通话尚未开始</translation>
    </message>
    <message>
        <source>Come back at the start time. Entry opens 10 minutes before it.</source>
        <translation>请在开始时间回来。入口提前 10 分钟开放。</translation>
    </message>
    <message>
        <source>There is no such link</source>
        <translation>不存在此链接</translation>
    </message>
    <message>
        <source>Check that the link was copied in full, or ask for a new one.</source>
        <translation>请检查链接是否完整复制，或索取新链接。</translation>
    </message>
    <message>
        <source>You</source>
        <translation>你</translation>
    </message>
    <message>
        <source>Turn microphone on</source>
        <translation>打开麦克风</translation>
    </message>
    <message>
        <source>Turn microphone off</source>
        <translation>关闭麦克风</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>End the conversation for both of you</source>
        <translation>为你们双方结束对话</translation>
    </message>
    <message>
        <source>Leave the conversation</source>
        <translation>离开对话</translation>
    </message>
    <message>
        <source>Waiting for the other person</source>
        <translation>正在等待对方</translation>
    </message>
    <message>
        <source>You both speak the same language, so nothing is translated.</source>
        <translation>你们说同一种语言，因此不做翻译。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>对话已结束</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>与 %1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>文字记录</translation>
    </message>
    <message>
        <source>Nothing was said.</source>
        <translation>没有说任何话。</translation>
    </message>
    <message>
        <source>Audio is never recorded. This text stays on your phone.</source>
        <translation>音频从不录制。此文字仅保存在你的手机上。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Allow the microphone so the other person can hear you.</source>
        <translation>请允许使用麦克风，以便对方能听到你。</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
</context>
<context>
    <name>Call</name>
    <message>
        <source>Turning translation on</source>
        <translation>正在开启翻译</translation>
    </message>
    <message>
        <source>Say something to check the microphone</source>
        <translation>说点什么来检查麦克风</translation>
    </message>
    <message>
        <source>The microphone works</source>
        <translation>麦克风正常</translation>
    </message>
    <message>
        <source>%1 is speaking — please wait</source>
        <translation>%1 正在说话——请稍候</translation>
    </message>
    <message>
        <source>Translation playing</source>
        <translation>正在播放译文</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>轮到你了</translation>
    </message>
    <message>
        <source>You are speaking</source>
        <translation>你正在说话</translation>
    </message>
    <message>
        <source>Translating you</source>
        <translation>正在翻译你的话</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Text of the conversation</source>
        <translation>对话文字</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>文字记录</translation>
    </message>
    <message>
        <source>Hide the text of the conversation</source>
        <translation>隐藏对话文字</translation>
    </message>
    <message>
        <source>The text of the translation will appear here.</source>
        <translation>译文将显示在这里。</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1 hears: %2</source>
        <translation>%1 听到：%2</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <translation>无法保存文字。</translation>
    </message>
    <message>
        <source>Download text</source>
        <translation>下载文字</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>“%1”已存在。要替换吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
</context>
</TS>
