<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>APIError</name>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>没有网络连接。请检查网络后重试。</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>登录失败，请重试。</translation>
    </message>
    <message>
        <source>The secure storage is locked or unavailable. Unlock your keyring and try again.</source>
        <translation>安全存储已锁定或不可用。请解锁密钥环后重试。</translation>
    </message>
    <message>
        <source>The service's answer could not be read. Please try again later.</source>
        <translation>无法读取服务的回复。请稍后再试。</translation>
    </message>
    <message>
        <source>The connection was lost before the service answered: this may not have been done.</source>
        <translation>服务回复前连接已断开：此操作可能未完成。</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>无法完成该操作。</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>No transcript kept</source>
        <translation>未保留文字记录</translation>
    </message>
</context>
<context>
    <name>Default</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题。请重试。</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>没有网络连接</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>请检查网络后重试。</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple 未返回登录令牌。</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>登录失败，请重试。</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>未能收到 Google 的登录响应。</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>无法打开浏览器进行登录。</translation>
    </message>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>此登录方式尚未设置。</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>你可以关闭此页面并返回 KIRUN。</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>麦克风访问已关闭</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
</context>
<context>
    <name>LiveKitRoom</name>
    <message>
        <source>Could not connect to the call's media server.</source>
        <translation>无法连接到通话的媒体服务器。</translation>
    </message>
    <message>
        <source>The microphone cannot be switched on before the call is connected.</source>
        <translation>通话连接之前无法打开麦克风。</translation>
    </message>
    <message>
        <source>The microphone could not be switched on.</source>
        <translation>无法打开麦克风。</translation>
    </message>
    <message>
        <source>The call's media server refused this call.</source>
        <translation>通话的媒体服务器拒绝了此通话。</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Calls</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>对话</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>空间</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置向导</translation>
    </message>
    <message>
        <source>Call link %1</source>
        <translation>通话链接 %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>新消息</translation>
    </message>
    <message>
        <source>New call proposal</source>
        <translation>新的通话提议</translation>
    </message>
    <message>
        <source>New message request</source>
        <translation>新的消息请求</translation>
    </message>
    <message>
        <source>Your call proposal was accepted</source>
        <translation>你的通话提议已被接受</translation>
    </message>
    <message>
        <source>A call was planned</source>
        <translation>已安排一次通话</translation>
    </message>
    <message>
        <source>A planned call was moved</source>
        <translation>已安排的通话时间已更改</translation>
    </message>
    <message>
        <source>A planned call was cancelled</source>
        <translation>已安排的通话已取消</translation>
    </message>
    <message>
        <source>A call starts soon</source>
        <translation>通话即将开始</translation>
    </message>
</context>
<context>
    <name>PersonCalls</name>
    <message>
        <source>Calls</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>显示全部 %1 条</translation>
    </message>
</context>
<context>
    <name>kirun::room</name>
    <message>
        <source>The media room library cannot be loaded.</source>
        <translation>无法加载媒体房间库。</translation>
    </message>
    <message>
        <source>The media room library is damaged: it lacks functions the app needs.</source>
        <translation>媒体房间库已损坏：缺少应用所需的函数。</translation>
    </message>
    <message>
        <source>The media room library is missing. Run scripts/setup to install it.</source>
        <translation>缺少媒体房间库。请运行 scripts/setup 进行安装。</translation>
    </message>
    <message>
        <source>The media room library is version %1, but this build needs %2. Run scripts/setup.</source>
        <translation>媒体房间库版本为 %1，但此版本的应用需要 %2。请运行 scripts/setup。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
</context>
</TS>
